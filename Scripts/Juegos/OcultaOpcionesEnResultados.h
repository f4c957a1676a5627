#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a game's results screen: while the screen is shown, the options menu's
// button is hidden. A game that is over has nothing to pause, and the device's
// back key then reaches the screen's own way out.
class OcultaOpcionesEnResultados : public perico::Behaviour {
  public:
    // Set by scene: the options menu's button.
    perico::Ref<perico::SceneObject> botonOpciones;

    void update() override;
};
