#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// "WELCOME", the main menu: coloured shapes and planets float and bounce between
// four walls behind the buttons to the course, the letters, the tables, the games,
// the settings and the lesson editor; the coin counter; the privacy notice on the
// first run; the review prompt.
class WelcomeScene {
  public:
    static constexpr const char* name = NombresDeEscenas::WELCOME.data();
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
