#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The snake game: a field fenced by four walls at the screen's edges, the snake
// waiting in the middle for its first turn, three pieces of fruit on the grid,
// the running score, the results with the record and the options menu.
class SnakeScene {
  public:
    static constexpr const char* name = NombresDeEscenas::SnakeGame.data();

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
