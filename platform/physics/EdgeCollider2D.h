#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace perico {

// An open line through points given in local units (the offset is added to each).
// It has no inside: things touch it where they cross it, from either side.
class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    std::size_t pointCount() const { return points_.size(); }

  protected:
    void makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace perico
