#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
class SceneLoader;
} // namespace perico
class BibliotecaDeContenido;

// "SistemaSolar", the entry to the reading course: a stepped strip of the eight
// planets, each a big button that opens its lesson menu, with its name, the bar
// of its lessons' average progress and the button of its lesson list; behind them
// a sky that slides slowly with the strip, where small planets circle the sun;
// the back button and the lesson finder.
class SistemaSolarScene {
  public:
    static constexpr const char* name = NombresDeEscenas::SistemaSolar.data();
    static constexpr const char* stepKey = "PosicionMenuSistemaSolar";

    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
