#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// Noughts and crosses for two children on one device: the board of nine cells
// in the middle, each player's face and turn icon at the sides, and the
// game-over screen with the tallies and the choice of who starts.
class XCeroScene {
  public:
    static constexpr const char* name = NombresDeEscenas::XCeroGame.data();
    // The game's one name, on its own screen and on its card in the games menu.
    static constexpr const char* title = "Tres en raya";

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
