#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The "Tiempo" page of the parents' area: the minutes of play a day (no limit,
// 15, 30, 45 or 60), what was played today, and "Seguir jugando hoy".
class TiempoPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
