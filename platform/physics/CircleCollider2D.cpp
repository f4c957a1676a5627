/*
 * Keeps a circle's local radius and builds its Box2D shape in metres on request.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace perico {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const {
    // A circle cannot become an ellipse, so the larger scale wins: radius 2 at (0.5, -1) gives 2.
    float radius = std::abs(radius_) * std::max(std::abs(metersPerLocal.x), std::abs(metersPerLocal.y));
    if (radius < smallestExtent) return;
    Vec2 center = offset().scaled(metersPerLocal);
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    add(circle);
}

} // namespace perico
