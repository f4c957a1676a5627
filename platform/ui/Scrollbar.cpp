/*
 * Turns a value and a size, both held to 0..1, into anchors for the handle, and turns pointer
 * positions back into a value. Changes to the value, size, direction or handle end in layout(),
 * which derives the anchors afresh from the stored fields. Pointer input passes through along()
 * and then setValue(), which notifies listeners; a scroll view reports its own position through
 * setValueWithoutNotify(), so the two don't call each other in a loop.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace perico {

void Scrollbar::setValue(float value) {
    apply(value, true);
}

void Scrollbar::setValueWithoutNotify(float value) {
    apply(value, false);
}

void Scrollbar::setSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    layout();
}

void Scrollbar::setDirection(Direction direction) {
    direction_ = direction;
    layout();
}

void Scrollbar::setHandle(SceneObject& handle) {
    handle_ = handle;
    layout();
}

void Scrollbar::apply(float value, bool notify) {
    float held = std::clamp(value, 0.0f, 1.0f);
    bool changed = held != value_;
    value_ = held;
    layout();
    // Runs last, so listeners that read the bar find the new value stored and the handle already
    // laid out.
    if (changed && notify && isAttached()) onValueChanged_.run(*this, value_);
}

// The handle covers `size` of its area, its start moving over the rest as the value goes from 0 to 1.
void Scrollbar::layout() {
    RectTransform* handle = handle_ ? handle_->rectTransform() : nullptr;
    if (!handle) return;
    float start = value_ * (1 - size_);
    // With size 0.2 and value 0.25 the start is 0.25 * 0.8 = 0.2, so the handle spans 0.2 to 0.4,
    // or 0.6 to 0.8 when reversed.
    float lo = reversed() ? 1 - start - size_ : start, hi = lo + size_;
    if (vertical())
        handle->setAnchors({0, lo}, {1, hi});
    else
        handle->setAnchors({lo, 0}, {hi, 1});
}

bool Scrollbar::vertical() const {
    return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
}

bool Scrollbar::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Scrollbar::area() const {
    SceneObject* holder = handle_ && handle_->parent() ? handle_->parent() : &sceneObject();
    return holder->rectTransform();
}

float Scrollbar::along(Vec2 screen) const {
    RectTransform* rect = area();
    if (!rect) return 0;
    Rect bounds = rect->rect();
    Vec2 local = rect->inverseTransformPoint(screen);
    float length = vertical() ? bounds.height : bounds.width;
    if (length <= 0) return 0;
    float fraction = vertical() ? (local.y - bounds.y) / length : (local.x - bounds.x) / length;
    return reversed() ? 1 - fraction : fraction;
}

bool Scrollbar::handlesPointer(PointerEventType type) const {
    return interactable_ && (type == PointerEventType::Down || type == PointerEventType::DragStart ||
                             type == PointerEventType::Drag);
}

// A press on the handle keeps the point it took; a press beside it brings the handle's centre there.
void Scrollbar::onPointer(PointerEventType type, const PointerEvent& event) {
    float at = along(event.position);
    if (type == PointerEventType::Down) {
        float start = value_ * (1 - size_);
        bool onHandle = at >= start && at <= start + size_;
        // Set on the press only; later drag events reuse it, so the handle doesn't jump to centre
        // itself under the pointer.
        grab_ = onHandle ? at - (start + size_ / 2) : 0;
    }
    // A handle that fills the area has no travel, and the division below would be by zero.
    if (size_ >= 1) return;
    // Inverts layout(): from the wanted centre to the start, then to a share of the travel. With
    // size 0.2, value 0 and a press at 0.7, this gives (0.7 - 0.1) / 0.8 = 0.75.
    setValue((at - grab_ - size_ / 2) / (1 - size_));
}

} // namespace perico
