#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

#include <cstdint>

// Colours its object (camera background, interface image, scene picture or text)
// with the user's colour, one of the app's default colours or a random colour.
class ApplyColorManager : public perico::Behaviour {
  public:
    perico::Color32 color{0, 230, 118, 255};
    bool esSeleccionColorFondo = false;
    bool appDefaultColorLight = false;
    bool appDefaultColorDark = false;
    bool appDefaultColorAccent = false;
    bool colorPorUsuario = false;
    bool ColorAleatorio = false;
    std::uint8_t valorMinimoColorAleatorio = 60;
    std::uint8_t valorMaximoColorAleatorio = 200;
    std::uint8_t valorAlphaColor = 255;
    bool cambiarcolorImagenUI = false;
    bool cambiarColorFondoCamara = false;
    bool cambiarColorSprite = false;
    bool cambiarColorTextUI = false;

    void awake() override { CambiaColorObjeto(); }
    void lateUpdate() override;

    // Chooses the colour again and applies it.
    void CambiaColorObjeto();

  private:
    void eligeColor();
    void aplicaColor();
    std::uint8_t componenteAleatoria() const;
};
