#pragma once

#include "Scenes/Common/SteppedStrip.h"

// The background colour page of the settings: preset colours, the default grey
// and the button that slides the page up to the panel of the red, green and blue
// sliders, whose own button slides it back. A square in the heading shows the
// colour chosen; the screen behind the settings shows it too.
class ColourPage {
  public:
    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
