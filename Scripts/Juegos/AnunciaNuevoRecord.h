#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <string>

namespace perico {
class Text;
}

// On a game's results screen: when the game just stored a better record than the
// one it started with, the title says "¡Nuevo récord!" and the parrot says it.
class AnunciaNuevoRecord : public perico::Behaviour {
  public:
    // Set by scene: the stored record's key, the screen's title and the voice
    // that says the cheer (an object shown only for it).
    std::string clave;
    perico::Ref<perico::Text> titulo;
    perico::Ref<perico::SceneObject> voz;

    void awake() override;
    void update() override;

  private:
    std::int32_t recordAlEmpezar_ = 0;
    bool anunciado_ = false;
};
