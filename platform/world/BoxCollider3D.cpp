#include "platform/world/BoxCollider3D.h"

#include "platform/core/Transform.h"
#include "platform/world/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace perico {

namespace {

// Narrows [near, far] to where the line is between lo and hi on one axis; false when it never is.
bool clipSlab(float origin, float direction, float lo, float hi, float& near, float& far) {
    if (direction == 0) return origin >= lo && origin <= hi;
    float a = (lo - origin) / direction, b = (hi - origin) / direction;
    near = std::max(near, std::min(a, b));
    far = std::min(far, std::max(a, b));
    return near <= far;
}

} // namespace

// Works in the box's own space: the object's turn and scale in the plane, its
// scale in depth. The ray's parameter is the same in both spaces.
std::optional<float> BoxCollider3D::entry(const Ray& ray) const {
    const Transform& place = transform();
    Affine2D toLocal = place.worldMatrix().inverse();
    float depthScale = place.localScale().z;
    if (toLocal.determinant() == 0 || depthScale == 0) return std::nullopt;
    Vec2 origin = toLocal.apply(ray.origin.xy()), direction = toLocal.applyVector(ray.direction.xy());
    float originZ = (ray.origin.z - place.position().z) / depthScale;
    float directionZ = ray.direction.z / depthScale;

    Vec3 half = size_ * 0.5f;
    float near = -std::numeric_limits<float>::infinity(), far = std::numeric_limits<float>::infinity();
    if (!clipSlab(origin.x, direction.x, center_.x - half.x, center_.x + half.x, near, far) ||
        !clipSlab(origin.y, direction.y, center_.y - half.y, center_.y + half.y, near, far) ||
        !clipSlab(originZ, directionZ, center_.z - half.z, center_.z + half.z, near, far))
        return std::nullopt;
    if (near < 0) return std::nullopt;
    return near;
}

} // namespace perico
