#pragma once

#include "Scenes/Common/SteppedStrip.h"

class BibliotecaDeContenido;

// The "Contenido" page of the parents' area: which tables "Menu Tablas" asks; the
// others show a padlock there.
class ContenidoPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step,
                      const BibliotecaDeContenido& course);
};
