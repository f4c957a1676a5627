/*
 * Builds the music switch, a volume slider for the voices and one for the effects, and a warning
 * about silent voices. Each slider carries its own ControlDeVolumen, which is given the group, the
 * slider, the figure beside it and a sample sound. Only the voices' control also gets the warning,
 * which is why addVolume returns the control it made.
 */
#include "Scenes/Padres/SonidoPage.h"

#include "Scenes/Common/SettingsPage.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Contenido/VozIncorporada.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/Padres/AjustesDeSonido.h"
#include "Scripts/Padres/ControlDeVolumen.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/ui/Button.h"

#include <string>

using namespace perico;

namespace {

void addMusicSwitch(Scene& scene, SceneObject& card) {
    SettingAppControl& music =
        SettingsPage::checkBox(scene, card, std::string(ClavesGuardado::SinMusica.nombre),
                               {"ToggleSinMusica", "Sin música", "Yes"}, {0, 110});
    // After the switch's own listener has stored it.
    music.sceneObject().getComponent<Button>()->addListener([] {
        // Aplica comes before the music object is told to follow the setting. That object may not
        // exist, hence the test on Instance.
        AjustesDeSonido::Aplica();
        if (mensajesParaMostrarAlCargarEscena::Instance)
            mensajesParaMostrarAlCargarEscena::Instance->SigueAjusteDeMusica();
    });
}

ControlDeVolumen& addVolume(Scene& scene, SceneObject& card, const std::string& name,
                            const std::string& caption, AudioGroup group, float y, Sounds::Clip sample) {
    SettingsPage::SliderParts parts =
        SettingsPage::slider(scene, card, name, caption, kit::colors::deepSky, y, 100);
    // The control and the player share the slider's object, so they live exactly as long as the
    // slider they serve.
    auto& control = parts.slider.sceneObject().addComponent<ControlDeVolumen>();
    control.grupo = group;
    control.deslizador = parts.slider;
    control.valor = parts.value;
    auto& player = parts.slider.sceneObject().addComponent<AudioPlayer>();
    // The clip was taken by value and is not needed again here, so it is moved into the player.
    player.setClip(std::move(sample));
    control.muestra = player;
    return control;
}

} // namespace

void SonidoPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaSonido", step, "Sonido");
    addMusicSwitch(scene, card);
    // Each group is tried with a sound of its own kind: a recorded phrase for the voices, the
    // button's sound for the effects.
    ControlDeVolumen& voices =
        addVolume(scene, card, "SliderVoces", "Voces", AudioGroup::Voices, 20,
                  Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, OtrosSonidos::aJugar)));
    addVolume(scene, card, "SliderEfectos", "Efectos", AudioGroup::Effects, -60, Sounds::effect("boton"));
    // 80 narrower than the card, which leaves a margin of 40 on each side.
    SceneObject& warning =
        kit::box(scene, card, "AvisoSinVoces", {0, -150}, {SettingsPage::cardSize.x - 80, 90});
    kit::card(warning, {1, 0.93f, 0.75f, 1}).setRaycastTarget(false);
    kit::label(scene, warning,
               "Con las voces a 0, Perico no se oirá: no dirá las instrucciones ni las sílabas.", 24,
               kit::colors::ink, Text::Style::Bold)
        .setRaycastTarget(false);
    // Handed over last, once the box exists; the control for the effects is left without one.
    voices.aviso = warning;
}
