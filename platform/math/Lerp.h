#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <algorithm>

namespace perico {

// Clamped interpolation, a + (b - a) * f with f held to 0..1: a scale or position
// animation driven by a clock that runs past 1 rests at b.
class Lerp {
  public:
    static constexpr float clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }

    static constexpr float clamped(float a, float b, float f) { return a + (b - a) * clamp01(f); }
    static constexpr Vec2 clamped(Vec2 a, Vec2 b, float f) { return a + (b - a) * clamp01(f); }
    static constexpr Vec3 clamped(Vec3 a, Vec3 b, float f) { return a + (b - a) * clamp01(f); }
    static Color clamped(const Color& a, const Color& b, float f) { return Color::lerp(a, b, f); }
};

} // namespace perico
