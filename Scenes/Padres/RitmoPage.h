#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The pace of the content: whether a table's shuffled pass gives each question a
// time limit, and whether the course opens its lessons in order or all at once.
class RitmoPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
