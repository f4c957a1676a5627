#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The parents' "Niños" page: the family's children, a child's animal and name
// typed on the page's own letters, adding, starting from zero and removing.
class NinosPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
