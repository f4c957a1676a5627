#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace perico {
class Button;
}
class EditLessonManager;

// On the editor's save button: a touch while the button is off saves nothing, and
// the parent is told why instead of meeting silence.
class GuardarApagado : public perico::Behaviour, public perico::PointerHandler {
  public:
    // Set by scene.
    perico::Ref<EditLessonManager> editor;

    void awake() override;
    bool handlesPointer(perico::PointerEventType type) const override;
    void onPointer(perico::PointerEventType type, const perico::PointerEvent& event) override;

  private:
    perico::Ref<perico::Button> boton_;
    bool apagadoAlTocar_ = false;
};
