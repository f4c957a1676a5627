#pragma once

#include "platform/core/Behaviour.h"

// Shows on its object's text the stars earned on the tables so far, as stored when
// the object comes up. It only reads the count.
class MuestraEstrellasGanadas : public perico::Behaviour {
  public:
    void onEnable() override;
};
