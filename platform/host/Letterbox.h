#pragma once

#include "platform/math/Rect.h"

namespace perico {

// The part of a window or picture the app draws in. Landscape shapes from 4:3 to
// the widest are laid out natively and use the whole target; anything narrower
// (portrait phones, a tall desktop window) gets a centred 4:3 area, with bars
// above and below in the scene's background colour. The hosts give the engine this
// area as its screen and map touches into it, so layouts, cameras and behaviours
// never see a shape narrower than 4:3.
struct Letterbox {
    static constexpr float narrowestAspect = 4.0f / 3.0f;

    // The drawing area inside a target of `size` pixels (y up, whole pixels).
    static Rect areaFor(Vec2 size);
    // A point of the target (pixels, y up) in the drawing area's pixels.
    static Vec2 toArea(Vec2 target, Vec2 size) { return target - areaFor(size).min(); }
};

} // namespace perico
