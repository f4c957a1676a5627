/*
 * Turns a letter's strokes from grid units into world units on the board: it measures the box
 * around all strokes, picks one scale for both axes and centres the result on the card's face.
 */
#include "Scenes/Abecedario/BoardGeometry.h"

#include <algorithm>
#include <limits>

using perico::Vec2;

namespace {

struct Bounds {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    Vec2 size() const { return high - low; }
    Vec2 middle() const { return (low + high) / 2; }
};

// With no points the box stays inverted, low above high, so its size is negative and scale falls
// back to largestScale.
Bounds boundsOf(const std::vector<Letra::Trazo>& strokes) {
    Bounds bounds;
    for (const auto& stroke : strokes)
        for (Vec2 p : stroke) {
            bounds.low = {std::min(bounds.low.x, p.x), std::min(bounds.low.y, p.y)};
            bounds.high = {std::max(bounds.high.x, p.x), std::max(bounds.high.y, p.y)};
        }
    return bounds;
}

} // namespace

float BoardGeometry::scale(const Letra& letra, bool mayuscula) {
    Vec2 extent = boundsOf(letra.trazos(mayuscula)).size();
    // Room for the centre lines: 7.77 x 5.46 less 1.45 leaves 6.32 x 4.01. A letter 800 grid units
    // high gets 4.01 / 800 = 0.0050; one 500 high would fit at 0.0080 but is held to 0.0056.
    Vec2 room = faceSize - Vec2{1, 1} * (bandWidth + 2 * margin);
    float fit = std::min(extent.x > 0 ? room.x / extent.x : largestScale,
                         extent.y > 0 ? room.y / extent.y : largestScale);
    return std::min(fit, largestScale);
}

std::vector<Letra::Trazo> BoardGeometry::strokes(const Letra& letra, bool mayuscula) {
    const auto& grid = letra.trazos(mayuscula);
    Vec2 middle = boundsOf(grid).middle();
    float s = scale(letra, mayuscula);
    std::vector<Letra::Trazo> placed;
    for (const auto& stroke : grid) {
        Letra::Trazo& out = placed.emplace_back();
        for (Vec2 p : stroke)
            out.push_back((p - middle) * s + faceOffset);
    }
    return placed;
}
