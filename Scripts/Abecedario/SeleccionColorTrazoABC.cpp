/*
 * Lets the user mix the stroke colour with three sliders and keeps it in the static
 * colorTrazoLetra, which DibujarLetrasABC reads for each new stroke. awake() loads the stored
 * colour into the sliders and the preview, CambiandoColor follows the sliders, and the panel
 * button stores the result.
 */
#include "Scripts/Abecedario/SeleccionColorTrazoABC.h"

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds and limits before the cast, since a byte would wrap: 127.6 gives 128, and 256 gives 255
// instead of 0.
std::uint8_t Canal(const perico::Ref<perico::Slider>& slider) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(slider.require().value()), 0L, 255L));
}

} // namespace

// The sliders are placed without calling back: the stored colour is already the colour.
void SeleccionColorTrazoABC::awake() {
    colorTrazoLetra = SaveOpenPlayerData::GetColor32(claveGuardaColorTrazo, ClavesGuardado::colorAusente);
    sliderColorRojo.require().setValueWithoutNotify(colorTrazoLetra.r);
    sliderColorVerde.require().setValueWithoutNotify(colorTrazoLetra.g);
    sliderColorAzul.require().setValueWithoutNotify(colorTrazoLetra.b);
    MuestraColor();
}

void SeleccionColorTrazoABC::CambiandoColor() {
    trazoR = Canal(sliderColorRojo);
    trazoG = Canal(sliderColorVerde);
    trazoB = Canal(sliderColorAzul);
    colorTrazoLetra = {trazoR, trazoG, trazoB, 255};
    MuestraColor();
}

// The colour is stored on opening as well as on closing. abierto holds the state before the
// switch, which is also the state the arrows need: closing an open panel turns them on.
void SeleccionColorTrazoABC::MuestraPantallasSeleccionColorTrazo() {
    SaveOpenPlayerData::SetColor32(claveGuardaColorTrazo, colorTrazoLetra);
    perico::SceneObject& panel = pantallaSeleccionColor.require();
    bool abierto = panel.activeSelf();
    panel.setActive(!abierto);
    ActivaBoton(botonCambiaLetraNumeroDer, abierto);
    ActivaBoton(botonCambiaLetraNumeroIzq, abierto);
}

void SeleccionColorTrazoABC::MuestraColor() {
    if (imgaenColorElegido) imgaenColorElegido->setColor(colorTrazoLetra.toColor());
}

void SeleccionColorTrazoABC::ActivaBoton(const perico::Ref<perico::SceneObject>& flecha, bool activo) {
    if (!flecha) return;
    if (perico::Button* boton = flecha->getComponent<perico::Button>()) boton->setEnabled(activo);
}
