#pragma once

#include "platform/world/Ray.h"
#include "platform/world/RaycastHit.h"

#include <limits>
#include <optional>

namespace perico {

class Engine;

// Casts rays against the 3D boxes of the loaded scenes (active objects, enabled boxes).
class Raycaster3D {
  public:
    // The nearest box the ray enters within `maxDistance` (in world units along the ray).
    static std::optional<RaycastHit> cast(const Engine& engine, const Ray& ray,
                                          float maxDistance = std::numeric_limits<float>::infinity());
};

} // namespace perico
