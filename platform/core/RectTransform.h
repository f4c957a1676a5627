#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Rect.h"

namespace perico {

// A transform laid out in its parent's rectangle: anchors (fractions of the parent's
// size), a pivot (fraction of its own size), a size and a position of the pivot
// relative to the anchors, all in interface units.
class RectTransform : public Transform {
  public:
    using Transform::Transform;

    std::unique_ptr<Transform> clone(SceneObject& owner) const override;
    RectTransform* asRect() override { return this; }
    const RectTransform* asRect() const override { return this; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchorMin(Vec2 v) { set(anchorMin_, v); }
    void setAnchorMax(Vec2 v) { set(anchorMax_, v); }
    void setAnchors(Vec2 min, Vec2 max) { set(anchorMin_, min), set(anchorMax_, max); }
    void setPivot(Vec2 v) { set(pivot_, v); }
    void setSizeDelta(Vec2 v) { set(sizeDelta_, v); }
    void setAnchoredPosition(Vec2 v) { set(anchoredPosition_, v); }

    // Sets the size so that the rectangle measures `size` whatever the anchors.
    void setSize(Vec2 size);
    Vec2 size() const { return rect().size(); }

    // The rectangle in the object's own space: the pivot sits at the origin.
    Rect rect() const;

    Vec3 localPosition() const override;
    void setLocalPosition(Vec3 position) override;

    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void worldCorners(Vec2 corners[4]) const;
    bool containsWorldPoint(Vec2 world) const;

  private:
    const RectTransform* parentRect() const;
    Vec2 anchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{};
    float z_ = 0;
    mutable Rect rect_{};
    mutable std::uint64_t rectAt_ = 0;
};

} // namespace perico
