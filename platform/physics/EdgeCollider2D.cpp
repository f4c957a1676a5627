#include "platform/physics/EdgeCollider2D.h"

#include <box2d/box2d.h>

namespace perico {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

// One two-sided segment per pair of points: a chain in this solver collides from
// one side only, and a traced letter is crossed from both.
void EdgeCollider2D::makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        Vec2 from = (points_[i - 1] + offset()).scaled(metersPerLocal);
        Vec2 to = (points_[i] + offset()).scaled(metersPerLocal);
        if (Vec2::distance(from, to) < smallestExtent) continue;
        b2EdgeShape segment;
        segment.SetTwoSided({from.x, from.y}, {to.x, to.y});
        add(segment);
    }
}

} // namespace perico
