#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace perico {
class Button;
}

// One syllable button of the Order test's touch stage: it follows the pause state
// and reports its touch, by its object name, for the stage to judge.
class DesactivaSilabaCorrectaAprende : public perico::Behaviour {
  public:
    void awake() override;
    void update() override;

    // Bound to the button's click.
    void DetectaToqueSobreSilaba();

  private:
    perico::Ref<perico::Button> boton_;
};
