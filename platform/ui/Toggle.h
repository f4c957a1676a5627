#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ValueChangedActions.h"

namespace perico {

class Graphic;

// An on/off switch (a check box). A click flips it while it is interactable; its
// check mark graphic shows only while it is on.
class Toggle : public Component, public PointerHandler {
  public:
    bool isOn() const { return isOn_; }
    // The value-changed actions run when the state changed.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void setCheckmark(Graphic& checkmark);
    Graphic* checkmark() const { return checkmark_.get(); }

    ValueChangedActions<bool>& onValueChanged() { return onValueChanged_; }

    void awake() override { showCheckmark(); }

    bool handlesPointer(PointerEventType type) const override { return type == PointerEventType::Click; }
    void onPointer(PointerEventType type, const PointerEvent& event) override;

  private:
    void apply(bool on, bool notify);
    void showCheckmark();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<Graphic> checkmark_;
    ValueChangedActions<bool> onValueChanged_;
};

} // namespace perico
