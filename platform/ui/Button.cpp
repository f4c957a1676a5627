/*
 * Turns pointer events into a pressed flag and click actions, and shows the result on an Image.
 * The look is derived afresh in applyState from the interactable and pressed flags and the
 * transition, so setters that only store a value take effect at the next update.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace perico {

namespace {
constexpr float pressedShade = 0.78f;
constexpr float disabledShade = 0.78f;
constexpr float disabledAlpha = 0.5f;
} // namespace

void Button::awake() {
    // A target assigned before awake is kept; otherwise the Image on the same object is used.
    if (!target_) target_ = sceneObject().getComponent<Image>();
    applyState();
}

void Button::setPictures(PicturePtr normal, PicturePtr highlighted, PicturePtr pressed, PicturePtr disabled) {
    transition_ = Transition::PictureSwap;
    normal_ = std::move(normal);
    highlighted_ = std::move(highlighted);
    pressedPicture_ = std::move(pressed);
    disabled_ = std::move(disabled);
}

void Button::onDisable() {
    // A button switched off in mid-press gets no Up event, so the flag would otherwise stay set.
    pressed_ = false;
    applyState();
}

bool Button::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up ||
           type == PointerEventType::Click || type == PointerEventType::Exit ||
           type == PointerEventType::Enter;
}

void Button::onPointer(PointerEventType type, const PointerEvent&) {
    switch (type) {
    case PointerEventType::Down:
        pressed_ = interactable_;
        break;
    case PointerEventType::Up:
    case PointerEventType::Exit:
        pressed_ = false;
        break;
    case PointerEventType::Click:
        if (interactable_) click();
        break;
    default:
        break;
    }
    applyState();
}

void Button::click() {
    // Index loop: an action may add more actions.
    for (std::size_t i = 0; i < onClick_.size(); ++i) {
        // The copy keeps the running action alive if it adds a listener and the vector
        // reallocates.
        auto action = onClick_[i];
        engine().guarded(*this, "onClick", action);
    }
}

void Button::applyState() {
    Image* image = target_.get();
    if (!image) return;
    if (transition_ == Transition::PictureSwap) {
        // Disabled wins over pressed. A missing picture falls back to the normal one, and without
        // that the image keeps its current picture.
        PicturePtr picture = !interactable_ ? disabled_ : pressed_ ? pressedPicture_ : normal_;
        if (picture)
            image->setPicture(picture);
        else if (normal_)
            image->setPicture(normal_);
        return;
    }
    Color tint = Color::white();
    if (!interactable_)
        tint = {disabledShade, disabledShade, disabledShade, disabledAlpha};
    else if (pressed_)
        tint = {pressedShade, pressedShade, pressedShade, 1};
    image->setTint(tint);
}

} // namespace perico
