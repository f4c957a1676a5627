/*
 * Converts between local and world placement by climbing the parent chain. World matrices are
 * built on demand from the parent's and kept until the shared change count moves on, while z and
 * rotation are summed up the chain separately. The world setters undo the parent's part and store
 * a local value.
 */
#include "platform/core/Transform.h"

#include "platform/core/SceneObject.h"

namespace perico {

std::unique_ptr<Transform> Transform::clone(SceneObject& owner) const {
    auto copy = std::make_unique<Transform>(*this);
    // The copied cache belongs to the old owner's place. Rebinding sets its mark to 0, which the
    // count, starting at 1, has already passed.
    copy->rebind(owner);
    return copy;
}

Transform* Transform::parent() const {
    SceneObject* parentObject = owner_->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Affine2D Transform::localMatrix() const {
    // Read through the virtual getter, so a subclass that works out its position differently is
    // respected.
    Vec3 p = localPosition();
    return Affine2D::trs(p.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2D Transform::parentWorldMatrix() const {
    Transform* up = parent();
    return up ? up->worldMatrix() : Affine2D{};
}

Affine2D Transform::worldMatrix() const {
    if (!fresh(cachedAt_)) {
        // Asking the parent first refreshes stale matrices all the way up the chain.
        world_ = parentWorldMatrix() * localMatrix();
        cachedAt_ = now();
    }
    return world_;
}

float Transform::parentZ() const {
    Transform* up = parent();
    return up ? up->position().z : 0.0f;
}

Vec3 Transform::position() const {
    Vec2 p = worldMatrix().apply({0, 0});
    return {p.x, p.y, parentZ() + localPosition().z};
}

void Transform::setPosition(Vec3 world) {
    Vec2 local = parentWorldMatrix().inverse().apply(world.xy());
    // Depth is a plain offset, untouched by the parent's scale or rotation: world z 5 under a
    // parent at 3 is stored as 2.
    setLocalPosition({local.x, local.y, world.z - parentZ()});
}

float Transform::rotation() const {
    Transform* up = parent();
    // Angles are added without wrapping, so 350 under 20 reads as 370.
    return (up ? up->rotation() : 0.0f) + localRotation_;
}

void Transform::setRotation(float degrees) {
    Transform* up = parent();
    set(localRotation_, degrees - (up ? up->rotation() : 0.0f));
}

} // namespace perico
