#pragma once

#include "platform/core/Behaviour.h"

#include <string>

// On a lesson's text (a card, a tile, a sentence): the parents' letters, from the
// size the lesson gave it. Bigger letters and more room between them grow only as
// far as the text's own box holds them, so that a card never spills its syllable.
class LetraDeLeccion : public perico::Behaviour {
  public:
    // The longest text it will show, when it fills in as the child plays (a sentence's
    // box); empty: its own.
    std::string textoCompleto;

    void onEnable() override;
    // Follows the stored letters again (the parents' page shows a change at once).
    void Aplica();

  private:
    int tamanoDeLaLeccion_ = 0;
};
