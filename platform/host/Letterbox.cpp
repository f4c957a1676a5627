/*
 * Computes the centred drawing area for targets narrower than 4:3.
 */
#include "platform/host/Letterbox.h"

#include <cmath>

namespace perico {

Rect Letterbox::areaFor(Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x / size.y >= narrowestAspect) return {0, 0, size.x, size.y};
    // For 600 by 800: height 450, bar 175. Rounding keeps edges on whole pixels.
    float height = std::round(size.x / narrowestAspect);
    float bar = std::floor((size.y - height) / 2);
    return {0, bar, size.x, height};
}

} // namespace perico
