#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>

namespace perico {
class Image;
class Slider;
} // namespace perico

// The stroke colour: three sliders (red, green, blue, 0 to 255) on a small panel with
// a preview. New strokes take the colour at once; it is stored only when the colour
// button is pressed, which also opens or closes the panel. While the panel is open
// the carousel's arrows are switched off.
class SeleccionColorTrazoABC : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> pantallaSeleccionColor;
    perico::Ref<perico::Slider> sliderColorRojo;
    perico::Ref<perico::Slider> sliderColorVerde;
    perico::Ref<perico::Slider> sliderColorAzul;
    static inline perico::ClassWide<std::uint8_t> trazoR{0};
    static inline perico::ClassWide<std::uint8_t> trazoG{0};
    static inline perico::ClassWide<std::uint8_t> trazoB{0};
    static inline perico::ClassWide<perico::Color32> colorTrazoLetra{ClavesGuardado::colorAusente};
    perico::Ref<perico::Image> imgaenColorElegido;
    std::string claveGuardaColorTrazo;
    perico::Ref<perico::SceneObject> botonCambiaLetraNumeroDer;
    perico::Ref<perico::SceneObject> botonCambiaLetraNumeroIzq;

    void awake() override;

    void CambiandoColor();
    void MuestraPantallasSeleccionColorTrazo();

  private:
    void MuestraColor();
    static void ActivaBoton(const perico::Ref<perico::SceneObject>& flecha, bool activo);
};
