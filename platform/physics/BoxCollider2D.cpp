/*
 * Keeps a box's local size and builds its Box2D polygon in metres on request.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace perico {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const {
    float halfWidth = std::abs(size_.x * metersPerLocal.x) / 2;
    // SetAsBox takes half sizes, and abs lets mirrored scales work: height 2 at -0.5 gives 0.5.
    float halfHeight = std::abs(size_.y * metersPerLocal.y) / 2;
    if (halfWidth < smallestExtent || halfHeight < smallestExtent) return;
    Vec2 center = offset().scaled(metersPerLocal);
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, {center.x, center.y}, 0);
    add(box);
}

} // namespace perico
