#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"

// The pressed look of a button: its face (a child) moves down while the finger
// is on it. A finger that slides off switches the button off, so lifting it
// outside presses nothing.
class PressButtonEffect : public perico::Behaviour, public perico::PointerHandler {
  public:
    // The button face; its rectangle is what moves.
    perico::Ref<perico::SceneObject> childButton;
    float moveChildAmount = 3;
    bool clickButton = false;

    void awake() override;

    bool handlesPointer(perico::PointerEventType type) const override;
    void onPointer(perico::PointerEventType type, const perico::PointerEvent& event) override;

  private:
    void mueveCara(float alto);

    perico::Ref<perico::Button> boton_;
};
