#include "Scripts/CrearEditarLecciones/GuardarApagado.h"

#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "platform/ui/Button.h"

void GuardarApagado::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
}

bool GuardarApagado::handlesPointer(perico::PointerEventType type) const {
    return type == perico::PointerEventType::Down || type == perico::PointerEventType::Click;
}

// Judged as the touch began: a save that just happened switches the button off
// before the click reaches this handler.
void GuardarApagado::onPointer(perico::PointerEventType type, const perico::PointerEvent&) {
    if (type == perico::PointerEventType::Down) {
        apagadoAlTocar_ = boton_ && !boton_->interactable();
        return;
    }
    if (apagadoAlTocar_ && editor) editor->ExplicaPorQueNoGuarda();
    apagadoAlTocar_ = false;
}
