/*
 * Builds two switches, one for timed tables and one for lessons in order, each with a note under
 * it. No listener is added here, so a change is stored by the switch itself and nothing else
 * happens on this page.
 */
#include "Scenes/Padres/RitmoPage.h"

#include "Scenes/Common/SettingsPage.h"
#include "Scripts/MateMatica/TiempoDeRonda.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"

#include <cmath>
#include <string>

using namespace perico;

void RitmoPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaRitmo", step, "Ritmo y orden");
    // The note takes its figure from the same constant as the round, so the text follows when that
    // changes. It is rounded to whole seconds: 7.5 would read as 8.
    const int seconds = static_cast<int>(std::lround(TiempoDeRonda::segundos));
    SettingsPage::checkBox(scene, card, std::string(ClavesGuardado::TablasConTiempo.nombre),
                           {"ToggleTablasConTiempo", "Tablas con tiempo", "Yes"}, {0, 100});
    SettingsPage::note(scene, card,
                       "En la segunda vuelta, desordenada, cada pregunta se contesta en " +
                           std::to_string(seconds) + " segundos.",
                       30);
    SettingsPage::checkBox(scene, card, std::string(ClavesGuardado::LeccionesEnOrden.nombre),
                           {"ToggleLeccionesEnOrden", "Lecciones en orden", "Yes"}, {0, -55});
    SettingsPage::note(scene, card,
                       "Cada lección se abre al terminar la anterior. Sin marcar, todas están abiertas, "
                       "para quien ya lee.",
                       -140);
}
