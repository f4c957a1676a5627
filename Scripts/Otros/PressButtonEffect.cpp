/*
 * Turns pointer events into the face's movement and the button's enabled state; `clickButton`
 * carries the press from Down to the Exit or Up that ends it.
 */
#include "Scripts/Otros/PressButtonEffect.h"

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

using perico::PointerEventType;

void PressButtonEffect::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
}

bool PressButtonEffect::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Exit || type == PointerEventType::Up;
}

void PressButtonEffect::onPointer(PointerEventType type, const perico::PointerEvent&) {
    switch (type) {
    case PointerEventType::Down:
        // A press on an unusable button never starts, so sliding off it later changes nothing.
        if (boton_ && boton_->interactable()) {
            clickButton = true;
            mueveCara(-moveChildAmount);
        }
        break;
    case PointerEventType::Exit:
        if (clickButton) {
            mueveCara(0);
            if (boton_) boton_->setEnabled(false);
            clickButton = false;
        }
        break;
    case PointerEventType::Up:
        mueveCara(0);
        clickButton = false;
        // Enables without asking `clickButton`, since an Exit before this Up has already cleared
        // it.
        if (boton_) boton_->setEnabled(true);
        break;
    default:
        break;
    }
}

void PressButtonEffect::mueveCara(float alto) {
    if (!childButton) return;
    perico::RectTransform& cara = childButton->rect();
    // Only the height changes: the default 3 puts the face at y -3, and 0 is its rest.
    cara.setAnchoredPosition({cara.anchoredPosition().x, alto});
}
