#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The daily time's page of the parents' area: what the child has played today,
// and "Seguir jugando hoy", which lets the child play on until tomorrow.
class TiempoEnPadres : public perico::Behaviour {
  public:
    perico::Ref<perico::Text> estado;

    void start() override;
    void SigueJugando();

  private:
    void Muestra();
};
