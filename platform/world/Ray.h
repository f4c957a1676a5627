#pragma once

#include "platform/math/Vec3.h"

namespace perico {

// A half line from `origin` along `direction`. A camera's rays run along +z.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    constexpr Vec3 at(float t) const { return origin + direction * t; }
};

} // namespace perico
