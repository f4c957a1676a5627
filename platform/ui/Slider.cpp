/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Setters
 * for the value, the limits and rounding all go through apply(), which constrains, stores, lays
 * out and then notifies if the value changed. Pointer events take the same path: followPointer()
 * turns the position into a fraction of the area's width, and setNormalizedValue() maps that onto
 * the range.
 */
#include "platform/ui/Slider.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace perico {

void Slider::setMinValue(float min) {
    min_ = min;
    // Applying the current value again pulls it into the new range, which can itself run the
    // value-changed actions. Set the limits before the value: with the default range of 0 to 1,
    // setting 5 stores 1, and raising the maximum later doesn't bring the 5 back.
    apply(value_, true);
}

void Slider::setMaxValue(float max) {
    max_ = max;
    apply(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    apply(value_, true);
}

void Slider::setValue(float value) {
    apply(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    apply(value, false);
}

float Slider::normalizedValue() const {
    // An empty range counts as fraction 0 instead of dividing by zero.
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    layout();
}

void Slider::setFill(SceneObject& fill) {
    fill_ = fill;
    layout();
}

void Slider::setHandle(SceneObject& handle) {
    handle_ = handle;
    layout();
}

Image* Slider::fillImage() const {
    return fill_ ? fill_->getComponent<Image>() : nullptr;
}

float Slider::constrain(float value) const {
    // nearbyint rounds halves to even in the default rounding mode.
    float rounded = wholeNumbers_ ? std::nearbyint(value) : value;
    // std::clamp needs its lower bound first, so the limits are sorted in case the minimum is
    // above the maximum. Clamping follows rounding, so rounding can't carry the value past a
    // limit.
    return std::clamp(rounded, std::min(min_, max_), std::max(min_, max_));
}

void Slider::apply(float value, bool notify) {
    float constrained = constrain(value);
    bool changed = constrained != value_;
    value_ = constrained;
    layout();
    if (changed && notify && isAttached()) onValueChanged_.run(*this, value_);
}

// The fill covers the part of its area from the starting side to the value; the
// handle stands at the value.
void Slider::layout() {
    float fraction = std::clamp(normalizedValue(), 0.0f, 1.0f);
    bool fromLeft = direction_ == Direction::LeftToRight;
    if (RectTransform* fill = fill_ ? fill_->rectTransform() : nullptr) {
        // At fraction 0.25 the fill spans 0 to 0.25 from the left, or 0.75 to 1 from the right,
        // where the handle stands at 0.75.
        if (fromLeft)
            fill->setAnchors({0, 0}, {fraction, 1});
        else
            fill->setAnchors({1 - fraction, 0}, {1, 1});
    }
    if (RectTransform* handle = handle_ ? handle_->rectTransform() : nullptr) {
        float at = fromLeft ? fraction : 1 - fraction;
        handle->setAnchors({at, 0}, {at, 1});
    }
}

bool Slider::handlesPointer(PointerEventType type) const {
    return interactable_ && (type == PointerEventType::Down || type == PointerEventType::DragStart ||
                             type == PointerEventType::Drag);
}

void Slider::onPointer(PointerEventType, const PointerEvent& event) {
    followPointer(event.position);
}

// The value under the pointer, measured across the handle's area (or the fill's, or the slider's own).
void Slider::followPointer(Vec2 screen) {
    // The handle's parent comes first because layout() places the handle by anchors in that same
    // area, so it lands under the pointer.
    SceneObject* area = handle_ ? handle_->parent() : fill_ ? fill_->parent() : &sceneObject();
    RectTransform* rect = area ? area->rectTransform() : nullptr;
    if (!rect) return;
    Rect bounds = rect->rect();
    if (bounds.width <= 0) return;
    float across = std::clamp((rect->inverseTransformPoint(screen).x - bounds.x) / bounds.width, 0.0f, 1.0f);
    setNormalizedValue(direction_ == Direction::LeftToRight ? across : 1 - across);
}

} // namespace perico
