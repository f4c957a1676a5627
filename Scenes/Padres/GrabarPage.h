#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The "Grabar" page of the parents' area: the way to the lesson editor.
class GrabarPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
