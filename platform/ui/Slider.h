#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ValueChangedActions.h"

namespace perico {

class Image;
class SceneObject;

// A value between a minimum and a maximum, shown by a fill that grows from the
// left or from the right and by an optional handle. A press or a drag on it sets
// the value while it is interactable; one that is not interactable (a progress
// bar) takes no touches at all, so they go to its parents.
class Slider : public Component, public PointerHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft };

    float minValue() const { return min_; }
    void setMinValue(float min);
    float maxValue() const { return max_; }
    void setMaxValue(float max);
    // Whole numbers: the value is rounded to the nearest whole number, halves to even.
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    // Clamps (and rounds) the value; the value-changed actions run when it changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 at the minimum.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The fill object (stretched by its anchors over its parent, the fill area) and
    // the handle (placed by its anchors in its parent, the handle area). Either may be absent.
    void setFill(SceneObject& fill);
    void setHandle(SceneObject& handle);
    SceneObject* fill() const { return fill_.get(); }
    SceneObject* handle() const { return handle_.get(); }
    // The fill's image, whose colour is the fill colour.
    Image* fillImage() const;

    ValueChangedActions<float>& onValueChanged() { return onValueChanged_; }

    void awake() override { layout(); }

    bool handlesPointer(PointerEventType type) const override;
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  private:
    float constrain(float value) const;
    void apply(float value, bool notify);
    void layout();
    void followPointer(Vec2 screen);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    bool interactable_ = true;
    Ref<SceneObject> fill_;
    Ref<SceneObject> handle_;
    ValueChangedActions<float> onValueChanged_;
};

} // namespace perico
