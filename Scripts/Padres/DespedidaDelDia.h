#pragma once

#include "platform/core/Behaviour.h"

// On the goodbye of the daily time: once a parent has let the child play on
// (or a new day has come), the goodbye gives way to the welcome screen.
class DespedidaDelDia : public perico::Behaviour {
  public:
    void update() override;

  private:
    bool saliendo_ = false;
};
