#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The "Copia" page of the parents' area: save a copy of everything to the
// Documents folder, or, held like the gate, restore the newest copy there.
class CopiaPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
