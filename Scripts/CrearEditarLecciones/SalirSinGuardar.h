#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <functional>

class EditLessonManager;

// The editor's "¿Salir sin guardar?": going back or showing another lesson deletes
// the recordings staged and not saved, so with any staged the parent is asked first,
// to keep recording or to leave without saving. The dialog is its own object.
class SalirSinGuardar : public perico::Behaviour {
  public:
    static inline const std::string pregunta = "¿Salir sin guardar?";

    // Set by scene.
    perico::Ref<EditLessonManager> editor;

    void awake() override;

    // Runs `salida` at once when nothing would be lost; otherwise asks first.
    void Pide(std::function<void()> salida);
    // Bound to the dialog's two buttons.
    void Quedarse();
    void Salir();

  private:
    std::function<void()> pendiente_;
};
