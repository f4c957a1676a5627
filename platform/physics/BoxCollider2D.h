#pragma once

#include "platform/physics/Collider2D.h"

namespace perico {

// A rectangle of `size` local units centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

  protected:
    void makeShapes(Vec2 metersPerLocal, const std::function<void(const b2Shape&)>& add) const override;

  private:
    Vec2 size_{1, 1};
};

} // namespace perico
