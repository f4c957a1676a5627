/*
 * Tests a ray against each usable box under the scene roots and keeps the closest hit so far, so
 * no sorting is needed.
 */
#include "platform/world/Raycaster3D.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace perico {

std::optional<RaycastHit> Raycaster3D::cast(const Engine& engine, const Ray& ray, float maxDistance) {
    float length = ray.direction.length();
    if (length <= 0) return std::nullopt;
    std::optional<RaycastHit> nearest;
    engine.forEachRoot([&](SceneObject& root) {
        if (root.isDestroyPending()) return;
        for (BoxCollider3D* box : root.getComponentsInChildren<BoxCollider3D>()) {
            if (!box->isActiveAndEnabled() || box->sceneObject().isDestroyPending()) continue;
            std::optional<float> t = box->entry(ray);
            if (!t) continue;
            // entry() answers in multiples of the direction: t = 3 with a direction of length 2 is
            // 6 world units.
            float distance = *t * length;
            // At equal distances the box found first stays.
            if (distance > maxDistance || (nearest && distance >= nearest->distance)) continue;
            nearest = RaycastHit{ray.at(*t), distance, Ref<BoxCollider3D>(box)};
        }
    });
    return nearest;
}

} // namespace perico
