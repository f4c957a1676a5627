#pragma once

#include "Scripts/Otros/InstruccionHablada.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <limits>
#include <string>

// A test's instruction for the parent reading along, on one line at the top edge
// above the activity, whatever the screen's height.
class Instruction {
  public:
    static perico::SceneObject& atTop(perico::Scene& scene, perico::SceneObject& parent,
                                      const std::string& name, const std::string& text);

    // The parrot says the instruction of `line` ("OtherSounds" voice `voice`) each
    // time the line is touched, and also when it first appears if `atStart`.
    static InstruccionHablada& spoken(perico::Scene& scene, perico::SceneObject& line,
                                      const std::string& voice, perico::SceneObject& parrot, bool atStart);

    // A touch on the instruction waits for quiet in `test`'s own timeline
    // (its SilencioPorDelante); a test gone leaves no timeline.
    template <class Test> static void waitsFor(InstruccionHablada& instruction, Test& test) {
        instruction.silencioPorDelante = [prueba = perico::Ref<Test>(test)] {
            return prueba ? prueba->SilencioPorDelante() : std::numeric_limits<float>::infinity();
        };
    }
};
