/*
 * Clicks the button on its object when the key goes down. Button::click tests no state itself, so
 * update must do so first.
 */
#include "platform/ui/ButtonKey.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace perico {

void ButtonKey::update() {
    const Input* input = engine().system<Input>();
    if (!input || !input->keyDown(key_)) return;
    Button* button = sceneObject().getComponent<Button>();
    if (button && button->isActiveAndEnabled() && button->interactable()) button->click();
}

} // namespace perico
