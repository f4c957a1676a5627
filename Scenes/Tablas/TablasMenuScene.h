#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
} // namespace perico
class BibliotecaDeContenido;

// The menu of the multiplication tables ("Menu Tablas"): a stepped strip with one
// card per table, each opening that table's quiz; the stars earned on the tables so
// far; the back button.
class TablasMenuScene {
  public:
    static constexpr const char* name = NombresDeEscenas::MenuTablas.data();
    // The stored step of the strip.
    static constexpr const char* stepKey = "PosicionMenuTablas";

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
