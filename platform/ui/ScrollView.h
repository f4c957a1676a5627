#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

#include <optional>

namespace perico {

class RectTransform;
class Scrollbar;
class SceneObject;

// A view on a content larger than itself: the content follows the finger
// horizontally and/or vertically, and after release it can glide on (inertia) and,
// past its ends, spring back (elastic) or never leave them (clamped).
//
// Drag, drag-end and scroll events reach every handler on the view's object, so a
// behaviour beside the view (a stepped menu) sees them too; add the view first, and
// such a behaviour finds the content already moved by the event. A drag that starts on a
// button inside the view moves the view and cancels the click. When other code
// moves the content, the view stops its own gliding for that frame and lets it be.
// Positions are in the viewport's units (interface units on a canvas).
class ScrollView : public Component, public PointerHandler {
  public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    void setContent(SceneObject& content);
    SceneObject* content() const { return content_.get(); }
    // The visible area; the view's own object unless set.
    void setViewport(SceneObject& viewport);

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    Movement movement() const { return movement_; }
    void setMovement(Movement movement) { movement_ = movement; }
    // Seconds in which an elastic overshoot mostly springs back.
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // The fraction of its speed a glide keeps after one second.
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Interface units per wheel step.
    void setScrollSensitivity(float units) { scrollSensitivity_ = units; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end; 0 when it fits.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float position) { setNormalizedOn(0, position); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float position) { setNormalizedOn(1, position); }

    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // Bars that show the position and size of the view and scroll it when moved.
    void setHorizontalScrollbar(Scrollbar& bar);
    void setVerticalScrollbar(Scrollbar& bar);

    void lateUpdate() override;
    void onDisable() override;

    bool handlesPointer(PointerEventType type) const override;
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  private:
    struct Bounds {
        Vec2 min, max;
    };

    RectTransform* contentRect() const;
    RectTransform* viewportRect() const;
    Bounds contentBounds() const;
    // How far the content must move (in viewport units) to be within its limits.
    Vec2 limitOffset() const;
    Vec2 onAxes(Vec2 v) const { return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0}; }
    Vec2 toViewport(Vec2 screen) const;
    void moveContent(Vec2 viewportDelta);
    void keepInLimits(bool rubberBand);
    void setNormalizedOn(int axis, float position);
    void linkBar(Scrollbar& bar, int axis);
    void showOnBars();

    void beginDrag(const PointerEvent& event);
    void dragTo(const PointerEvent& event);
    void scrollBy(Vec2 wheel);
    void settle(float seconds);

    Ref<SceneObject> content_;
    Ref<SceneObject> viewport_;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 20;

    bool dragging_ = false;
    int dragPointer_ = 0;
    Vec2 pointerStart_;          // viewport units
    Vec2 contentStart_;          // the content's anchored position when the drag began
    Vec2 velocity_;              // viewport units per second
    Vec2 frameStart_;            // the content's lower-left corner (viewport units) at the last frame's end
    std::optional<Vec2> leftAt_; // the content's anchored position as this view last left it
};

} // namespace perico
