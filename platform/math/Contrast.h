#pragma once

#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

namespace perico {

// Relative luminance and contrast ratio as the accessibility guidelines define
// them: what tells whether a text or a card stands out from what is behind it.
struct Contrast {
    static double luminance(Color c) {
        auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }

    static double ratio(Color a, Color b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
};

} // namespace perico
