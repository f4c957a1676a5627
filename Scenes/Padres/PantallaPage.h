#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The "Pantalla" page of the parents' area: start in full screen, and the kiosk
// mode (full screen, no quit or settings button, only the gate leads out), each
// stored and applied at once.
class PantallaPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
