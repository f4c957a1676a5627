/*
 * Works out a rectangle from its parent's, going up until a parent without one, and converts
 * between pivot position, local position and world space. The computed rectangle is cached with a
 * stamp and reused while that stamp is fresh.
 */
#include "platform/core/RectTransform.h"

#include <cmath>

namespace perico {

std::unique_ptr<Transform> RectTransform::clone(SceneObject& owner) const {
    auto copy = std::make_unique<RectTransform>(*this);
    copy->rebind(owner);
    // The copy may get another parent, so the stamp copied along with the cached rectangle is
    // cleared.
    copy->rectAt_ = 0;
    return copy;
}

const RectTransform* RectTransform::parentRect() const {
    const Transform* up = parent();
    return up ? up->asRect() : nullptr;
}

Rect RectTransform::rect() const {
    if (fresh(rectAt_)) return rect_;
    Vec2 size = sizeDelta_;
    // Anchors 0 to 1 in a parent 200 wide with a delta of -20 give 180; pivot 0.5 then puts x at
    // -90.
    if (const RectTransform* up = parentRect()) size += (anchorMax_ - anchorMin_).scaled(up->rect().size());
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectAt_ = now();
    return rect_;
}

void RectTransform::setSize(Vec2 size) {
    // The inverse of rect(): for 180 in a parent 200 wide, fully stretched, it stores -20.
    Vec2 stretch{};
    if (const RectTransform* up = parentRect()) stretch = (anchorMax_ - anchorMin_).scaled(up->rect().size());
    set(sizeDelta_, size - stretch);
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* up = parentRect();
    if (!up) return {};
    Rect area = up->rect();
    // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.25, a
    // quarter along the parent.
    Vec2 anchor = {anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return area.min() + anchor.scaled(area.size());
}

Vec3 RectTransform::localPosition() const {
    return {anchorReference() + anchoredPosition_, z_};
}

void RectTransform::setLocalPosition(Vec3 position) {
    set(anchoredPosition_, position.xy() - anchorReference());
    set(z_, position.z);
}

void RectTransform::worldCorners(Vec2 corners[4]) const {
    Rect r = rect();
    Affine2D world = worldMatrix();
    corners[0] = world.apply({r.x, r.y});
    corners[1] = world.apply({r.x, r.y + r.height});
    corners[2] = world.apply({r.x + r.width, r.y + r.height});
    corners[3] = world.apply({r.x + r.width, r.y});
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    const Affine2D matrix = worldMatrix();
    // A rectangle scaled to nothing covers no point; its inverse would bring every
    // point to its centre and let it take every touch.
    if (std::abs(matrix.determinant()) < 1e-12f) return false;
    return rect().contains(matrix.inverse().apply(world));
}

} // namespace perico
