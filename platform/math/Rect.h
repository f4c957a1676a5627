/*
 * Axis-aligned rectangle kept as corner and size; the far corner and centre are derived.
 */
#pragma once

#include "platform/math/Vec2.h"

namespace perico {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the lower-left corner
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 size() const { return {width, height}; }
    // Edges count as inside: a point on a border shared by two rectangles is in both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

} // namespace perico
