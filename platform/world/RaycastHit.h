#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"
#include "platform/world/BoxCollider3D.h"

#include <string>

namespace perico {

// Where a ray met a 3D shape, how far along it, and which shape it was.
struct RaycastHit {
    Vec3 point;
    float distance = 0;
    Ref<BoxCollider3D> collider;

    SceneObject* object() const { return collider ? &collider->sceneObject() : nullptr; }
    std::string tag() const { return collider ? collider->sceneObject().tag() : std::string(); }
};

} // namespace perico
