#pragma once

#include <box2d/box2d.h>

#include <array>

namespace perico {

// Where two solid colliders touch, in metres: up to two points, and the normal
// from the first collider of the pair towards the second. Triggers have none.
struct ContactGeometry {
    std::array<b2Vec2, b2_maxManifoldPoints> points{};
    int pointCount = 0;
    b2Vec2 normal{0, 0};
    float metersPerWorldLength = 1; // of the pair's space, to give the points back in it
};

} // namespace perico
