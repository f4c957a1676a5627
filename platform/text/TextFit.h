#pragma once

#include "platform/math/Vec2.h"

#include <string>

namespace perico {

// Font sizes at which a text fits a box, estimated from its length in code points
// (a capital is about two thirds of the font size wide; lines are 1.25 sizes apart),
// for texts that are set while the app runs and must never spill out of their box.
class TextFit {
  public:
    // A capital's estimated width, in font sizes.
    static constexpr float letterWidth = 0.66f;

    // The largest size up to `largest` at which `text` fits `width` on one line.
    static int oneLine(const std::string& text, float width, int largest);
    // The largest size up to `largest` at which `text`, wrapped, fits `box`.
    static int wrapped(const std::string& text, Vec2 box, int largest);
};

} // namespace perico
