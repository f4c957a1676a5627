#pragma once

#include "platform/math/Affine2D.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <memory>

namespace perico {

class RectTransform;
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
    virtual void setLocalPosition(Vec3 position) { set(localPosition_, position); }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { set(localRotation_, degrees); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale) { set(localScale_, scale); }

    Affine2D localMatrix() const;
    Affine2D worldMatrix() const;
    Affine2D parentWorldMatrix() const;

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const; // world rotation about z, degrees
    void setRotation(float degrees);
    Vec2 lossyScale() const { return worldMatrix().axisScale(); }

    void translate(Vec3 delta) { setLocalPosition(localPosition() + delta); }
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

    SceneObject& sceneObject() const { return *owner_; }
    Transform* parent() const;
    // This transform as an interface one, or none (cheaper than a cast in hot walks).
    virtual RectTransform* asRect() { return nullptr; }
    virtual const RectTransform* asRect() const { return nullptr; }

    // Any transform changed, or an object moved to another parent: every cached
    // world matrix is stale. One count for all keeps the check to a comparison,
    // and a frame that draws without moving anything computes each matrix once.
    static void changed() { ++changes_; }
    static std::uint64_t changeCount() { return changes_; }

  protected:
    void rebind(SceneObject& owner) {
        owner_ = &owner;
        cachedAt_ = 0;
    }
    // Whether what was cached at `at` still holds, and the mark for a new cache.
    static bool fresh(std::uint64_t at) { return at == changes_; }
    static std::uint64_t now() { return changes_; }
    // Setting a value it already has changes nothing: no cache is dropped and a still
    // screen stays still (behaviours often set the same place every frame).
    template <class Field> static void set(Field& field, Field value) {
        if (field == value) return;
        field = value;
        changed();
    }

  private:
    float parentZ() const;

    static inline std::uint64_t changes_ = 1;

    SceneObject* owner_;
    mutable Affine2D world_{};
    mutable std::uint64_t cachedAt_ = 0;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

} // namespace perico
