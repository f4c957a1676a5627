#pragma once

#include "Scenes/Common/SteppedStrip.h"

class BibliotecaDeContenido;

// The "Progreso" pages of the parents' area: the counters and every planet's bar
// on a summary page, and one page per planet with its lessons' tests and totals,
// all filled from the store by MuestraProgreso when the scene opens.
class ProgresoPage {
  public:
    // The number of planet pages, built one after the other from `firstPlanet` on.
    static int planetPages(const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int summary, int firstPlanet,
                      const BibliotecaDeContenido& course);
};
