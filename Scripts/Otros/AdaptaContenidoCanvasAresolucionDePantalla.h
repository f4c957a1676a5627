#pragma once

#include "platform/core/Behaviour.h"

// Gives a scene's interface the screen fit that start-up found and stored.
class AdaptaContenidoCanvasAresolucionDePantalla : public perico::Behaviour {
  public:
    void awake() override;
};
