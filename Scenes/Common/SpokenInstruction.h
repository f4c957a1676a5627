#pragma once

#include "platform/core/Scene.h"

#include <string>

class InstruccionHablada;

// An instruction the parrot says in its "OtherSounds" voice `voice`, on an object of
// its own under `owner` (the owner may already carry a player of its own).
class SpokenInstruction {
  public:
    static InstruccionHablada& add(perico::Scene& scene, perico::SceneObject& owner, const std::string& voice,
                                   perico::SceneObject& parrot);
    // A touch on `line` says it: through the line's button, added when it has none.
    static void onTouch(perico::SceneObject& line, InstruccionHablada& instruction);
};
