#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <vector>

// One of the three sliders (red, green, blue) of the custom colour panel: moving
// it stores the colour the three make and shows it in the colour square. While
// the panel opens the sliders follow the stored colour.
class SliderColor : public perico::Behaviour {
  public:
    // The sliders follow the stored colour while this is set.
    static inline perico::ClassWide<bool> muestraColorElegidoEnSliders{false};

    // Set by scene.
    perico::Ref<perico::Image> cuadroConElColor;
    // Red, green and blue, in this order.
    std::vector<perico::Ref<perico::Slider>> sliders;
    perico::Ref<perico::Text> ValorDelSlider;

    perico::Color32 color;
    std::int32_t colorRed = 0;
    std::int32_t colorGreen = 0;
    std::int32_t colorBlue = 0;

    void onEnable() override;
    void update() override;

    // The slider's value-changed handler.
    void asignaColorSlider();

  private:
    void MuestraColorGuardado();
    void MuestraValor() const;
    void PintaCuadro(perico::Color32 muestra) const;
    perico::Slider* propio() const;

    bool iniciado_ = false;
};
