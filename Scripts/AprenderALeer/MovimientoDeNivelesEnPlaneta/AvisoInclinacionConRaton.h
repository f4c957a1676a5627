#pragma once

#include "platform/core/Behaviour.h"

// On a computer without a tilt sensor the syllable balls follow the mouse and the
// arrow keys; this object, a short hint that says so, shows the first time a
// planet menu opens there and then goes for good.
class AvisoInclinacionConRaton : public perico::Behaviour {
  public:
    float segundosVisible = 6;

    AvisoInclinacionConRaton();

    void start() override;

  private:
    void Oculta();
};
