#pragma once

#include "platform/core/Behaviour.h"

// The buttons of the game-over screen that choose who starts the next game of
// noughts and crosses; the choice reloads the game at once.
class EligeConQueJugarGuardaResultados : public perico::Behaviour {
  public:
    // By the button's own name: "ButtonX" makes X start, "ButtonCero" makes O start.
    void quienJuegaPrimeroXoCero();
};
