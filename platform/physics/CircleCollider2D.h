#pragma once

#include "platform/physics/Collider2D.h"

namespace perico {

// A circle of `radius` local units around the offset. Under an uneven scale the
// larger of the two axis scales sizes it.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    void makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const override;

  private:
    float radius_ = 0.5f;
};

} // namespace perico
