#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The first scene: the logo, then the loading screen while the interface is fitted
// to the screen, then the welcome scene. It also makes the objects that live for
// the whole run.
class InicioScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Inicio.data();
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
