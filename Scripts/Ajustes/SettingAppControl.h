#pragma once

#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <string>
#include <vector>

// A settings control: a check box, or one button of a radio list, that stores its
// value under its key. In the background colour section a button also stores
// its own colour (a preset), or slides the page to open (1010) or close (2020)
// the panel of the colour sliders; only one of those two works at a time.
class SettingAppControl : public perico::Behaviour {
  public:
    static constexpr std::int32_t abreColorPersonalizado = 1010;
    static constexpr std::int32_t cierraColorPersonalizado = 2020;
    // What an unticked check box stores.
    static constexpr const char* valorDesmarcado = "Null";
    // Slide time added each frame: the slide ends after 17 frames.
    static constexpr float pasoDeslizamiento = 0.06f;
    static constexpr float esperaTraspaso = 1;

    // Set by scene.
    perico::Ref<perico::SceneObject> checkmarkToggle;
    std::vector<perico::Ref<perico::SceneObject>> toggleListButtons;
    std::string keyToSave;
    std::string dataToSave;
    bool seccionCambiarColorFondo = false;
    std::int32_t ordenColorSeleccionado = 0;
    perico::Ref<perico::SceneObject> ContentScrollView;
    perico::Ref<SettingAppControl> apareceCustomColor;
    perico::Ref<SettingAppControl> ocultaCustomColor;
    // The settings strip: a scroll view with the stepped mover.
    perico::Ref<perico::SceneObject> scrollView;
    float posInicioCustomColor = 0;
    float posFinalCustomColor = 0;

    perico::Curve animCurvePosInicioX;
    bool animar = false;
    float time = 0;

    SettingAppControl();

    void awake() override;
    void onEnable() override;
    void update() override;

    void ToggleButton();
    void ToggleListButton();

  private:
    void seleccionColorFondoApp();
    void animadorSilabaColocada(float inicio, float final);
    void desactivaScriptDeEsteGameObject();

    bool marcado() const;
    void marca(bool activo) const;
    void Guarda(const std::string& valor) const;
    void Suena() const;

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
    bool iniciado_ = false;
};
