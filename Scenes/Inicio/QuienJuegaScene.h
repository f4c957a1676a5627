#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// "¿Quién juega?": the family's animals after the start-up, when there are several
// children; Perico asks and says their names, a touch chooses.
class QuienJuegaScene {
  public:
    static constexpr const char* name = NombresDeEscenas::QuienJuega.data();
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
