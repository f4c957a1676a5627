#pragma once

#include "platform/core/Behaviour.h"

// Gives a scene's interface the screen fit that start-up found and stored: the
// scaler of its own object or of the canvas it lies in, as it wakes and each time
// it is switched on again (a part of an object that outlives start-up, such as the
// scene-load overlay's message, takes the fit found after it was built).
class AdaptaContenidoCanvasAresolucionDePantalla : public perico::Behaviour {
  public:
    void awake() override;
    void onEnable() override;
};
