#include "platform/ui/ScrollView.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Clock.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace perico {

namespace {

constexpr float settledDistance = 0.5f;  // units of overshoot left when a spring-back ends
constexpr float restingSpeed = 1;        // units per second below which a glide stops
constexpr float dragSpeedSmoothing = 10; // how quickly the drag speed follows the finger, per second

float& axis(Vec2& v, int index) {
    return index == 0 ? v.x : v.y;
}
float axis(const Vec2& v, int index) {
    return index == 0 ? v.x : v.y;
}

// How far the content must move along one axis to respect its limits. Content
// smaller than the view sits where its pivot puts it.
float axisOffset(float contentMin, float contentMax, float viewMin, float viewMax, float pivot) {
    float content = contentMax - contentMin, view = viewMax - viewMin;
    if (content <= view) return viewMin + (view - content) * pivot - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

// An overshoot seen through a rubber band: it grows ever slower and never reaches the view's size.
float rubber(float overshoot, float view) {
    if (view <= 0) return 0;
    return overshoot * view / (view + std::abs(overshoot));
}

} // namespace

void ScrollView::setContent(SceneObject& content) {
    content_ = content;
    leftAt_.reset();
}

void ScrollView::setViewport(SceneObject& viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollView::contentRect() const {
    return content_ ? content_->rectTransform() : nullptr;
}

RectTransform* ScrollView::viewportRect() const {
    return viewport_ ? viewport_->rectTransform() : sceneObject().rectTransform();
}

Vec2 ScrollView::toViewport(Vec2 screen) const {
    return viewportRect()->inverseTransformPoint(screen);
}

ScrollView::Bounds ScrollView::contentBounds() const {
    Vec2 corners[4];
    contentRect()->worldCorners(corners);
    Bounds bounds{toViewport(corners[0]), toViewport(corners[0])};
    for (Vec2 corner : corners) {
        Vec2 p = toViewport(corner);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

Vec2 ScrollView::limitOffset() const {
    Bounds content = contentBounds();
    Rect view = viewportRect()->rect();
    Vec2 pivot = contentRect()->pivot();
    Vec2 offset{};
    for (int i = 0; i < 2; ++i)
        axis(offset, i) = axisOffset(axis(content.min, i), axis(content.max, i), axis(view.min(), i),
                                     axis(view.max(), i), axis(pivot, i));
    return onAxes(offset);
}

// Moves the content by a distance measured in the viewport, whatever lies between them.
void ScrollView::moveContent(Vec2 viewportDelta) {
    RectTransform* content = contentRect();
    Vec2 world = viewportRect()->worldMatrix().applyVector(viewportDelta);
    Vec2 local = content->parentWorldMatrix().inverse().applyVector(world);
    content->setAnchoredPosition(content->anchoredPosition() + local);
    leftAt_ = content->anchoredPosition();
    showOnBars();
}

// Clamped content goes back inside its limits; elastic content being dragged shows
// its overshoot through a rubber band.
void ScrollView::keepInLimits(bool rubberBand) {
    Vec2 offset = limitOffset();
    if (!rubberBand) {
        moveContent(offset);
        return;
    }
    Rect view = viewportRect()->rect();
    Vec2 band{};
    for (int i = 0; i < 2; ++i)
        axis(band, i) = axis(offset, i) - rubber(axis(offset, i), axis(view.size(), i));
    moveContent(band);
}

Vec2 ScrollView::normalizedPosition() const {
    if (!contentRect() || !viewportRect()) return {};
    Bounds content = contentBounds();
    Rect view = viewportRect()->rect();
    Vec2 position{};
    for (int i = 0; i < 2; ++i) {
        float room = axis(content.max, i) - axis(content.min, i) - axis(view.size(), i);
        if (room > 0) axis(position, i) = (axis(view.min(), i) - axis(content.min, i)) / room;
    }
    return position;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    setNormalizedOn(0, position.x);
    setNormalizedOn(1, position.y);
}

void ScrollView::setNormalizedOn(int index, float position) {
    if (!contentRect() || !viewportRect()) return;
    Bounds content = contentBounds();
    Rect view = viewportRect()->rect();
    float room = axis(content.max, index) - axis(content.min, index) - axis(view.size(), index);
    if (room <= 0) return;
    Vec2 delta{};
    axis(delta, index) = axis(view.min(), index) - position * room - axis(content.min, index);
    axis(velocity_, index) = 0;
    moveContent(delta);
}

void ScrollView::setHorizontalScrollbar(Scrollbar& bar) {
    horizontalBar_ = bar;
    linkBar(bar, 0);
}

void ScrollView::setVerticalScrollbar(Scrollbar& bar) {
    verticalBar_ = bar;
    linkBar(bar, 1);
}

void ScrollView::linkBar(Scrollbar& bar, int index) {
    Ref<ScrollView> self(*this);
    bar.onValueChanged().add([self, index](float value) {
        ScrollView* view = self.get();
        if (view && view->isActiveAndEnabled()) view->setNormalizedOn(index, value);
    });
    showOnBars();
}

void ScrollView::showOnBars() {
    if (!contentRect() || !viewportRect()) return;
    Vec2 position = normalizedPosition();
    Bounds content = contentBounds();
    Vec2 view = viewportRect()->rect().size();
    Scrollbar* bars[2] = {horizontalBar_.get(), verticalBar_.get()};
    for (int i = 0; i < 2; ++i) {
        if (!bars[i]) continue;
        float length = axis(content.max, i) - axis(content.min, i);
        bars[i]->setSize(length > 0 ? axis(view, i) / length : 1);
        bars[i]->setValueWithoutNotify(axis(position, i));
    }
}

bool ScrollView::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::DragStart || type == PointerEventType::Drag ||
           type == PointerEventType::DragEnd || type == PointerEventType::Scroll;
}

void ScrollView::onPointer(PointerEventType type, const PointerEvent& event) {
    if (!contentRect() || !viewportRect()) return;
    switch (type) {
    case PointerEventType::DragStart:
        beginDrag(event);
        break;
    case PointerEventType::Drag:
        dragTo(event);
        break;
    case PointerEventType::DragEnd:
        if (event.pointerId == dragPointer_) dragging_ = false;
        break;
    case PointerEventType::Scroll:
        scrollBy(event.scrollDelta);
        break;
    default:
        break;
    }
}

void ScrollView::beginDrag(const PointerEvent& event) {
    dragging_ = true;
    dragPointer_ = event.pointerId;
    velocity_ = {};
    // From where the finger went down, so the content makes up the drag threshold too.
    pointerStart_ = toViewport(event.pressPosition);
    contentStart_ = contentRect()->anchoredPosition();
    frameStart_ = contentBounds().min;
}

void ScrollView::dragTo(const PointerEvent& event) {
    if (!dragging_ || event.pointerId != dragPointer_) return;
    contentRect()->setAnchoredPosition(contentStart_);
    moveContent(onAxes(toViewport(event.position) - pointerStart_));
    if (movement_ != Movement::Unrestricted) keepInLimits(movement_ == Movement::Elastic);
}

// The wheel shows what lies above (or left) when turned up (or left); a view that
// scrolls one way only takes either wheel for it, down and right both going forward.
void ScrollView::scrollBy(Vec2 wheel) {
    Vec2 move = -wheel;
    if (vertical_ && !horizontal_ && std::abs(move.x) > std::abs(move.y)) move.y = -move.x;
    if (horizontal_ && !vertical_ && std::abs(move.y) > std::abs(move.x)) move.x = -move.y;
    velocity_ = {};
    moveContent(onAxes(move * scrollSensitivity_));
    if (movement_ == Movement::Clamped) keepInLimits(false);
}

void ScrollView::lateUpdate() {
    if (!contentRect() || !viewportRect()) return;
    float seconds = engine().clock().deltaTime();
    Vec2 anchored = contentRect()->anchoredPosition();
    bool movedElsewhere = leftAt_ && anchored != *leftAt_;
    if (dragging_ && inertia_ && seconds > 0) {
        Vec2 speed = (contentBounds().min - frameStart_) / seconds;
        velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, seconds * dragSpeedSmoothing);
    } else if (movedElsewhere) {
        velocity_ = {}; // whoever moved the content is in charge of it now
    } else if (!dragging_) {
        settle(seconds);
    }
    frameStart_ = contentBounds().min;
    leftAt_ = contentRect()->anchoredPosition();
    showOnBars();
}

// After release: an elastic overshoot springs back, otherwise the content glides
// on and slows down; clamped content never leaves its limits.
void ScrollView::settle(float seconds) {
    if (seconds <= 0) return;
    Vec2 offset = limitOffset();
    Vec2 move{};
    for (int i = 0; i < 2; ++i) {
        float over = axis(offset, i);
        float& speed = axis(velocity_, i);
        if (movement_ == Movement::Elastic && over != 0) {
            float pull = elasticity_ > 0 ? 1 - std::exp(-seconds / elasticity_) : 1;
            axis(move, i) = std::abs(over) < settledDistance ? over : over * pull;
            speed = 0;
        } else if (inertia_ && speed != 0) {
            axis(move, i) = speed * seconds;
            speed *= std::pow(decelerationRate_, seconds);
            if (std::abs(speed) < restingSpeed) speed = 0;
        } else {
            speed = 0;
        }
    }
    if (move != Vec2{}) moveContent(onAxes(move));
    if (movement_ != Movement::Clamped) return;
    // A glide that runs into a limit stops there.
    Vec2 blocked = limitOffset();
    for (int i = 0; i < 2; ++i)
        if (axis(blocked, i) != 0) axis(velocity_, i) = 0;
    moveContent(blocked);
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

} // namespace perico
