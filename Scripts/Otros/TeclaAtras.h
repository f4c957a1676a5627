#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>

namespace perico {
class Button;
}

// The device's back key (Escape on a desktop) presses the button of this object,
// through the same click as a touch and only while the button is usable. Where a
// stray key must not act at once, it asks for a second press within
// `segundosParaRepetir` and shows `aviso` meanwhile.
class TeclaAtras : public perico::Behaviour {
  public:
    int pulsacionesNecesarias = 1;
    float segundosParaRepetir = 2;
    perico::Ref<perico::SceneObject> aviso;

    TeclaAtras();

    void awake() override;
    void update() override;

  private:
    void OcultaAviso();

    perico::Button* boton_ = nullptr;
    int pulsaciones_ = 0;
    double primeraPulsacion_ = 0;
    // Two back buttons of one scene (a dialog over its screen) take one key press once.
    static inline perico::ClassWide<std::int64_t> ultimoFotogramaAtendido{-1};
};
