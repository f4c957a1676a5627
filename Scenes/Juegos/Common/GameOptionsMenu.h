#pragma once

#include "Scenes/Common/OptionsMenu.h"

// The options menu of a game, "Pausa": the games freeze while it is open and resume
// on "Seguir"; its ways out are the games menu and home.
class GameOptionsMenu {
  public:
    // Build it last, so that it stays above the game and its results.
    static OptionsMenu::Parts build(perico::Scene& scene, perico::SceneObject& canvas);
};
