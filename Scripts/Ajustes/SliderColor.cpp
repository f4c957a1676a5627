/*
 * Keeps a slider of the colour panel in step with the stored colour, in both directions. Reading
 * runs from the store to the sliders and the square: once at the first enable, then on every frame
 * while the shared flag is set. Writing runs the other way: asignaColorSlider reads the three
 * sliders, whichever of them moved, and stores one opaque colour.
 */
#include "Scripts/Ajustes/SliderColor.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneObject.h"

#include <cmath>
#include <string>

namespace {

// Halves go to the even whole number.
std::int32_t entero(float valor) {
    // Under the default rounding mode 126.5 gives 126 and 127.5 gives 128.
    return static_cast<std::int32_t>(std::nearbyint(valor));
}

const std::string& claveColor() {
    static const std::string clave(ClavesGuardado::ColorFondoElegido.nombre);
    return clave;
}

} // namespace

void SliderColor::onEnable() {
    if (iniciado_) return;
    iniciado_ = true;
    MuestraColorGuardado();
}

void SliderColor::update() {
    if (muestraColorElegidoEnSliders) MuestraColorGuardado();
}

// The sliders are set without their handler, so that reading the colour does not
// store it again, one component at a time; the square shows it instead.
void SliderColor::MuestraColorGuardado() {
    color = SaveOpenPlayerData::GetColor32(claveColor(), ClavesGuardado::ColorFondoElegido.ausente);
    const std::uint8_t componentes[] = {color.r, color.g, color.b};
    // A short list or an unset entry is skipped, and the remaining sliders still get their own
    // component.
    for (std::size_t i = 0; i < sliders.size() && i < 3; ++i)
        if (sliders[i]) sliders[i]->setValueWithoutNotify(componentes[i]);
    MuestraValor();
    PintaCuadro(color);
}

void SliderColor::asignaColorSlider() {
    MuestraValor();
    // A slider that is not set counts as 0 in the stored colour.
    std::int32_t valores[3] = {0, 0, 0};
    for (std::size_t i = 0; i < sliders.size() && i < 3; ++i)
        if (sliders[i]) valores[i] = entero(sliders[i]->value());
    colorRed = valores[0];
    colorGreen = valores[1];
    colorBlue = valores[2];
    // The casts keep only the low eight bits, so the sliders must stay within 0 to 255: 256 would
    // become 0.
    const perico::Color32 elegido(static_cast<std::uint8_t>(colorRed), static_cast<std::uint8_t>(colorGreen),
                                  static_cast<std::uint8_t>(colorBlue), 255);
    SaveOpenPlayerData::SetColor32(claveColor(), elegido);
    PintaCuadro(elegido);
}

void SliderColor::MuestraValor() const {
    perico::Slider* slider = propio();
    if (slider && ValorDelSlider) ValorDelSlider->setText(std::to_string(entero(slider->value())));
}

void SliderColor::PintaCuadro(perico::Color32 muestra) const {
    // The square is painted opaque whatever alpha the stored colour has.
    muestra.a = 255;
    if (cuadroConElColor) cuadroConElColor->setColor(muestra.toColor());
}

perico::Slider* SliderColor::propio() const {
    return sceneObject().getComponent<perico::Slider>();
}
