#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

#include <vector>

namespace perico {

// The triangles of a thick line with round ends and round joints: every point within
// half the width of the path, and nothing further. The width and the colour run from
// their start values to their end values along the length. Parts overlap, so the
// line is meant for opaque colours.
struct RoundLine {
    std::vector<Vec2> points;
    std::vector<Color> colors;
    std::vector<int> indices;

    // `pixelsPerSide` is the largest chord of a round part: smaller is smoother.
    static RoundLine build(const std::vector<Vec2>& path, float startWidth, float endWidth,
                           const Color& start, const Color& end, float pixelsPerSide = 4);
};

} // namespace perico
