/*
 * Builds the choice of daily minutes, a button to go on playing today and a line of text for the
 * state of the time. The choice stores itself under its key, while the button and the line belong
 * to a TiempoEnPadres on the card.
 */
#include "Scenes/Padres/TiempoPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Padres/TiempoEnPadres.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/ui/Button.h"

#include <string>

using namespace perico;

void TiempoPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaTiempo", step, "Tiempo");
    SceneObject& heading = kit::box(scene, card, "TituloTiempo", {0, 125}, {700, 44});
    kit::label(scene, heading, "Minutos de juego al día", 28).setRaycastTarget(false);
    SettingsPage::radioRow(scene, card, std::string(ClavesGuardado::MinutosDeJuegoAlDia.nombre),
                           {{"ToggleTiempo (0)", "Sin límite", ""},
                            {"ToggleTiempo (15)", "15", "15"},
                            {"ToggleTiempo (30)", "30", "30"},
                            {"ToggleTiempo (45)", "45", "45"},
                            {"ToggleTiempo (60)", "60", "60"}},
                           50, {136, 90}, 146);

    // Added before the button, whose listener needs a Ref to it.
    auto& time = card.addComponent<TiempoEnPadres>();
    kit::ButtonParts goOn = kit::button(scene, card, "ButtonSeguirJugando", {0, -60}, {420, 84},
                                        "botones/boton.svg", "", kit::colors::sun);
    NavigationButton::pressable(goOn);
    // The caption hangs from the face and takes no touches, so a press on the words still reaches
    // the button.
    SceneObject& caption = kit::box(scene, goOn.face, "Leyenda", {0, 0}, {400, 84});
    kit::label(scene, caption, "Seguir jugando hoy", 30, kit::colors::ink).setRaycastTarget(false);
    goOn.button.addListener(Ref<TiempoEnPadres>(time), &TiempoEnPadres::SigueJugando);
    SceneObject& state =
        kit::box(scene, card, "EstadoTiempo", {0, -155}, {SettingsPage::cardSize.x - 120, 80});
    // Starts empty: the words are left to TiempoEnPadres, which can only write them once it has
    // this label.
    time.estado = kit::label(scene, state, "", 24, kit::colors::ink, Text::Style::Normal);
}
