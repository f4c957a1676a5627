#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/world/Camera.h"

#include <string>

// A wall of the snake game, moved at creation onto its edge of the screen as
// the camera shows it, whatever the window's size.
class AjustaPosicionParedesSnake : public perico::Behaviour {
  public:
    // "Derecha", "Izquierda", "Arriba" or "Abajo".
    std::string direccionParedSnake;
    perico::Ref<perico::Camera> mainCamera;

    void awake() override;
};
