#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A button that adds its own text to a sentence being made: right at the start
// when the sentence is empty, otherwise after one space.
class CopiaTextoSilabaAOracionCreada : public perico::Behaviour {
  public:
    // Set by scene: the sentence being made.
    perico::Ref<perico::Text> textOracionCreada;

    void onEnable() override;

    void CopiaTexto();

  private:
    bool habilitado_ = false;
};
