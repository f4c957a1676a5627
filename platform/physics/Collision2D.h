#pragma once

#include "platform/math/Vec2.h"

#include <vector>

namespace perico {

class Collider2D;
class SceneObject;

// A contact between two solid colliders, as one of them sees it. Points are world
// positions, as the transforms give them; the normal points from the other
// collider towards this one. An ended contact has no points.
class Collision2D {
  public:
    Collision2D(Collider2D& own, Collider2D& other, std::vector<Vec2> points, Vec2 normal)
        : own_(&own), other_(&other), points_(std::move(points)), normal_(normal) {}

    Collider2D& collider() const { return *other_; }
    Collider2D& ownCollider() const { return *own_; }
    SceneObject& sceneObject() const; // the other collider's object

    const std::vector<Vec2>& points() const { return points_; }
    std::size_t contactCount() const { return points_.size(); }
    Vec2 normal() const { return normal_; }

  private:
    Collider2D* own_;
    Collider2D* other_;
    std::vector<Vec2> points_;
    Vec2 normal_;
};

} // namespace perico
