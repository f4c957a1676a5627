/*
 * Clicks and setters meet in apply(), which stores the state, updates the check mark and then
 * notifies listeners if the state changed.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace perico {

void Toggle::setIsOn(bool on) {
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    apply(on, false);
}

void Toggle::setCheckmark(Graphic& checkmark) {
    checkmark_ = checkmark;
    // Brings a newly assigned graphic into line with the current state at once.
    showCheckmark();
}

void Toggle::onPointer(PointerEventType, const PointerEvent&) {
    if (interactable_) setIsOn(!isOn_);
}

void Toggle::apply(bool on, bool notify) {
    bool changed = on != isOn_;
    isOn_ = on;
    showCheckmark();
    if (changed && notify && isAttached()) onValueChanged_.run(*this, isOn_);
}

void Toggle::showCheckmark() {
    if (Graphic* checkmark = checkmark_.get()) checkmark->setEnabled(isOn_);
}

} // namespace perico
