#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

#include <optional>

namespace perico {

struct Ray;

// A 3D box that rays from the camera can hit, centred on its object (plus
// `center`), turned and scaled with it. A box with no depth is a flat plane facing
// the camera. Only rays use it: it takes no part in the 2D physics.
class BoxCollider3D : public Component {
  public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { center_ = center; }
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { size_ = size; }

    // How far along the ray (in multiples of its direction) it enters the box. A ray
    // that starts inside the box does not hit it.
    std::optional<float> entry(const Ray& ray) const;

  private:
    Vec3 center_{};
    Vec3 size_{1, 1, 1};
};

} // namespace perico
