#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ValueChangedActions.h"

namespace perico {

class RectTransform;
class SceneObject;

// A bar with a handle whose place is a value from 0 to 1 and whose length is the
// size, the fraction of the content that is in view. A scroll view keeps it in
// step with its content; setting the value (from code or by dragging the handle)
// scrolls the view.
class Scrollbar : public Component, public PointerHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    // Held to 0..1; the value-changed actions run when it changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The handle, placed by its anchors in its parent (the sliding area).
    void setHandle(SceneObject& handle);
    SceneObject* handle() const { return handle_.get(); }

    ValueChangedActions<float>& onValueChanged() { return onValueChanged_; }

    void awake() override { layout(); }

    bool handlesPointer(PointerEventType type) const override;
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  private:
    void apply(float value, bool notify);
    void layout();
    bool vertical() const;
    bool reversed() const;
    // Where a screen point falls along the sliding area, 0 to 1 in the bar's direction.
    float along(Vec2 screen) const;
    RectTransform* area() const;

    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    bool interactable_ = true;
    float grab_ = 0; // where the handle was taken, from its centre, as a fraction of the area
    Ref<SceneObject> handle_;
    ValueChangedActions<float> onValueChanged_;
};

} // namespace perico
