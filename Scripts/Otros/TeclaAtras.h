#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <functional>

namespace perico {
class Button;
}

// The device's back key (Escape on a desktop) presses the button of this object,
// through the same click as a touch and only while the button is usable. Where a
// stray key must not act at once, it asks for a second press within
// `segundosParaRepetir` and shows `aviso` meanwhile. A button that quits asks
// the same of a touch: its click runs `Pulsa`, and `accion` is what it does. With
// `destino` set it presses that button instead, while its own object is shown (a
// screen whose way out lies outside it).
class TeclaAtras : public perico::Behaviour {
  public:
    perico::Ref<perico::Button> destino;
    int pulsacionesNecesarias = 1;
    float segundosParaRepetir = 2;
    perico::Ref<perico::SceneObject> aviso;
    // Set by scene when the button's click is `Pulsa`: the confirmed press.
    std::function<void()> accion;

    TeclaAtras();

    void awake() override;
    void update() override;

    // One press, of the key or of the button: acts once enough have come in time.
    void Pulsa();

  private:
    void OcultaAviso();

    perico::Ref<perico::Button> boton_;
    int pulsaciones_ = 0;
    double primeraPulsacion_ = 0;
    // Two back buttons of one scene (a dialog over its screen) take one key press once.
    static inline perico::ClassWide<std::int64_t> ultimoFotogramaAtendido{-1};
};
