#pragma once

#include "platform/core/Behaviour.h"

// Hides its object in the kiosk mode: the ways out of the app and to the
// settings, so that only the parents' gate leads anywhere a child should not go.
class OcultaEnKiosco : public perico::Behaviour {
  public:
    void awake() override;
};
