#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Vec3.h"

#include <memory>

namespace perico {

class SceneObject;

// Where an object stands: position, rotation about z (degrees) and scale, relative
// to its parent. World space is the screen's pixels (y up) for objects under a
// screen canvas, and world units for objects seen by a camera.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;
    // A copy with the same values, for a copied object.
    virtual std::unique_ptr<Transform> clone(SceneObject& owner) const;

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { localScale_ = scale; }

    Affine2D localMatrix() const;
    Affine2D worldMatrix() const;
    Affine2D parentWorldMatrix() const;

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;             // world rotation about z, degrees
    void setRotation(float degrees);
    Vec2 lossyScale() const { return worldMatrix().axisScale(); }

    void translate(Vec3 delta) { setLocalPosition(localPosition() + delta); }
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

    SceneObject& sceneObject() const { return *owner_; }
    Transform* parent() const;

protected:
    void rebind(SceneObject& owner) { owner_ = &owner; }

private:
    float parentZ() const;

    SceneObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

} // namespace perico
