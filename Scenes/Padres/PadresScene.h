#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The parents' area, behind the welcome screen's gate: a stepped strip of pages
// like "Ajustes": the way to the lesson editor, then the child's progress,
// overall and planet by planet.
class PadresScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Padres.data();
    static constexpr const char* stepKey = "PosicionMenuPadres";

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
