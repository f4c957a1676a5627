#pragma once

#include "Scenes/Planetas/SteppedStrip.h"

class BibliotecaDeContenido;

// The "Progreso" pages of the parents' area: the counters and every planet's bar
// on the first, then one page per planet with its lessons' tests and totals, all
// filled from the store by MuestraProgreso when the scene opens.
class ProgresoPage {
  public:
    // The number of pages built from `first` on.
    static int pages(const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int first,
                      const BibliotecaDeContenido& course);
};
