#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The "Sonido" page of the parents' area: the music's switch and the voices' and
// effects' volumes, each stored and heard at once; with the voices at 0 it says
// that Perico will not be heard.
class SonidoPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
