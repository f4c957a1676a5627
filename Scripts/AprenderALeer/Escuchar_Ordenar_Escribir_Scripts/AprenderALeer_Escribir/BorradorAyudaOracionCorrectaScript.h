#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

#include <cstdint>

// The eraser of a sentence stage of the Write test. Before the sentence is
// complete it slides the help box (the sentence as it is written) out for 3 s;
// afterwards it clears the written sentence and has the parrot read and write it
// again. Locked until the parrot has spoken in this stage.
class BorradorAyudaOracionCorrectaScript : public perico::Behaviour {
  public:
    static constexpr float ayudaOculta = -60;
    static constexpr float ayudaVisible = -110;
    static constexpr float segundosDeAyuda = 3;

    // Set by scene: the help box, the stage's parrot and the written sentence's text.
    perico::Ref<perico::SceneObject> contenedorAyuda;
    perico::Ref<perico::SceneObject> perico;
    perico::Ref<perico::SceneObject> oracionTerminada;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    perico::Curve animCurvaMuestraAyuda;
    bool animar = false;
    float time = 0;
    bool terminoOracion = false;

    BorradorAyudaOracionCorrectaScript();

    void awake() override;
    void onEnable() override;
    void update() override;

    // Bound to the eraser's button.
    void TocaBorradorMuestraAyudaOracion();

  private:
    void desactivaAyuda();
    void MueveAyuda(float desde, float hasta);

    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
