#pragma once

#include "Scenes/Common/SteppedStrip.h"

// "Letra": the size of the lessons' letters, the room between them and the
// beginner reader's typeface, with a sample that follows each choice at once.
class LetraPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
