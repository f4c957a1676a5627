/*
 * Builds the two screen switches and the note that explains the second. Both go through one
 * helper, which gives the switch a further listener: the switch's own stores the value and this
 * one then has AjustesDePantalla apply it, so a touch takes effect without leaving the page.
 */
#include "Scenes/Padres/PantallaPage.h"

#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Padres/AjustesDePantalla.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/ui/Button.h"

#include <string>

using namespace perico;

namespace {

void addSwitch(Scene& scene, SceneObject& card, const Clave<std::string_view>& key,
               const SettingsPage::Option& option, float y) {
    // The listener is told neither the key nor the new value, so it depends on the value having
    // been stored first.
    SettingAppControl& control = SettingsPage::checkBox(scene, card, std::string(key.nombre), option, {0, y});
    // After the switch's own listener has stored it.
    control.sceneObject().getComponent<Button>()->addListener([] { AjustesDePantalla::Aplica(); });
}

} // namespace

void PantallaPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaPantalla", step, "Pantalla");
    addSwitch(scene, card, ClavesGuardado::PantallaCompleta,
              {"TogglePantallaCompleta", "Pantalla completa", "Yes"}, 110);
    addSwitch(scene, card, ClavesGuardado::ModoKiosco, {"ToggleModoKiosco", "Modo quiosco", "Yes"}, 20);
    SettingsPage::note(
        scene, card,
        "En modo quiosco la pantalla queda completa y no se ven los botones de salir ni de ajustes: "
        "solo se sale por aquí, manteniendo pulsado «Grabar».",
        -110);
}
