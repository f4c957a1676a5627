/*
 * Scales an object evenly and shifts it so that its content box stays inside the parent's margins.
 * Each run of apply starts from the home position, stored on the first run that has a parent
 * rectangle and a non-empty box, so repeated runs do not accumulate shifts.
 */
#include "platform/ui/FitToParent.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

namespace {

// How far to move [lo, hi] so that it lies within [from, to]; it is no longer than that.
float shiftInto(float lo, float hi, float from, float to) {
    if (lo < from) return from - lo;
    if (hi > to) return to - hi;
    return 0;
}

} // namespace

void FitToParent::apply() {
    if (!isAttached()) return;
    RectTransform* rect = sceneObject().rectTransform();
    const auto* parent = rect ? dynamic_cast<const RectTransform*>(rect->parent()) : nullptr;
    if (!parent || content_.width <= 0 || content_.height <= 0) return;
    if (!home_) home_ = rect->anchoredPosition();

    const Rect whole = parent->rect();
    const Rect room{whole.x + margins_.left, whole.y + margins_.bottom,
                    whole.width - margins_.left - margins_.right,
                    whole.height - margins_.bottom - margins_.top};
    if (room.width <= 0 || room.height <= 0) return;
    // The tightest limit wins: without growth, a 400 by 200 box in a 300 by 300 room gives min(1,
    // 0.75, 1.5) = 0.75.
    const float scale = std::min(
        {growth(whole.height, growthAbove_), room.width / content_.width, room.height / content_.height});

    // Back to home before localPosition is read, or the previous shift would be counted into the
    // centre.
    rect->setAnchoredPosition(*home_);
    const Vec2 centre = rect->localPosition().xy() + content_.center() * scale;
    const Vec2 half = content_.size() * (scale / 2);
    const Vec2 shift{shiftInto(centre.x - half.x, centre.x + half.x, room.x, room.max().x),
                     shiftInto(centre.y - half.y, centre.y + half.y, room.y, room.max().y)};
    rect->setAnchoredPosition(*home_ + shift);
    rect->setLocalScale({scale, scale, 1});
}

} // namespace perico
