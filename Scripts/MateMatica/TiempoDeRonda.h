#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace perico {
class Image;
}
class PreguntaTable;

// Beside the quiz, when the parents give the shuffled pass a time limit: each of its
// questions must be answered within `segundos` of the keys coming on, or it counts
// as a wrong answer (the parrot says "No" and the question stays). The bar shows
// the time left; without the limit it stays hidden.
class TiempoDeRonda : public perico::Behaviour {
  public:
    static constexpr float segundos = 12;

    // Set by scene.
    perico::Ref<perico::Image> barra;

    void awake() override;
    void update() override;

  private:
    perico::Ref<PreguntaTable> pregunta_;
    bool conTiempo_ = false;
    int preguntaContada_ = 0;
    float transcurrido_ = 0;
};
