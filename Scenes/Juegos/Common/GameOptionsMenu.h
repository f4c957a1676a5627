#pragma once

#include "platform/core/Scene.h"

// The options menu of a game: the settings button in the top right corner
// (ApareceDesapareceAjustesPlanetas; the device's back key works it too) and the
// panel it drops in. Opening it raises "Pausa", closing it "NoPausa": the games
// freeze and resume on that signal. Its ways out are the games menu and home.
class GameOptionsMenu {
  public:
    struct Parts {
        perico::SceneObject& button;   // "BotonAjustes"
        perico::SceneObject& panel;    // "PantallaBotones", shown while the menu is open
    };

    // Build it last, so that it stays above the game and its results.
    static Parts build(perico::Scene& scene, perico::SceneObject& canvas);
};
