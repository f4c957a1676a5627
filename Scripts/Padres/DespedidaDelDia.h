#pragma once

#include "platform/core/Behaviour.h"

// On the goodbye of the daily time: once a parent has let the child play on
// (or a new day has come), the goodbye gives way to the welcome screen. In a
// family where a brother or sister may still play, the goodbye is said and then
// the chooser comes, this child's animal asleep.
class DespedidaDelDia : public perico::Behaviour {
  public:
    // From the goodbye's start to the chooser: the goodbye said whole.
    static constexpr float hastaElegir = 4.5f;

    DespedidaDelDia();
    void start() override;
    void update() override;

  private:
    void AlElegir();
    void Sale(std::string_view escena);

    bool saliendo_ = false;
};
