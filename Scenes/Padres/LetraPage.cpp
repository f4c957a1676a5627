/*
 * Fills one settings card with a sample sentence and three rows of choices for the lessons'
 * letters. The sample is built first because each row is then tied to it: a press runs the
 * choice's own listener, which stores the value, and then a listener that makes the sample apply
 * the settings again. The typeface row puts one more step between those two, so the order in which
 * its listeners are added matters.
 */
#include "Scenes/Padres/LetraPage.h"

#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/Padres/AjustesDeLetra.h"
#include "Scripts/Padres/LetraDeLeccion.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/ui/Button.h"

#include <string>

using namespace perico;

namespace {

constexpr Vec2 sampleSize{700, 96};

// Lesson letters as a child sees them.
LetraDeLeccion& addSample(Scene& scene, SceneObject& card) {
    SceneObject& box = kit::box(scene, card, "MuestraLetra", {0, -150}, sampleSize);
    RoundedPanel::fill(scene, box, 30, {0.93f, 0.95f, 1, 1});
    SceneObject& line = kit::box(scene, box, "Muestra", {0, 0}, sampleSize - Vec2{40, 10});
    Text& text = kit::label(scene, line, "Mi mamá me mima", 40, kit::colors::ink);
    text.sceneObject().addComponent<cambiaMayusculasMinusculas>();
    return text.sceneObject().addComponent<LetraDeLeccion>();
}

// After each choice's own listener has stored it, the sample follows it.
void followedBy(const std::vector<SettingAppControl*>& choices, LetraDeLeccion& sample) {
    // Each listener keeps its own copy of the Ref, since it runs long after this function has
    // returned, and tests it before use in case the sample is gone.
    Ref<LetraDeLeccion> shown(sample);
    for (SettingAppControl* choice : choices)
        choice->sceneObject().getComponent<Button>()->addListener([shown] {
            if (shown) shown->Aplica();
        });
}

std::string keyOf(const Clave<std::string_view>& key) {
    // Takes the view's length along with its characters, so the key needs no terminating zero.
    return std::string(key.nombre);
}

} // namespace

void LetraPage::build(Scene& scene, const SteppedStrip::Parts& strip, int step) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaLetra", step, "Letra");
    LetraDeLeccion& sample = addSample(scene, card);
    followedBy(
        SettingsPage::choiceRow(scene, card, keyOf(ClavesGuardado::TamanoDeLetra), "Tamaño",
                                {{"ButtonLetraTamanoNormal", "Normal", ""},
                                 {"ButtonLetraGrande", "Grande", AjustesDeLetra::grande.data()},
                                 {"ButtonLetraMuyGrande", "Muy grande", AjustesDeLetra::muyGrande.data()}},
                                100),
        sample);
    followedBy(
        SettingsPage::choiceRow(scene, card, keyOf(ClavesGuardado::EspacioEntreLetras), "Espacio",
                                {{"ButtonEspacioNormal", "Normal", ""},
                                 {"ButtonEspacioAncho", "Ancho", AjustesDeLetra::ancho.data()},
                                 {"ButtonEspacioMuyAncho", "Muy ancho", AjustesDeLetra::muyAncho.data()}},
                                25),
        sample);
    std::vector<SettingAppControl*> typefaces =
        SettingsPage::choiceRow(scene, card, keyOf(ClavesGuardado::LetraEscolar), "Letra",
                                {{"ButtonLetraDePerico", "De Perico", ""},
                                 {"ButtonLetraEscolar", "Escolar", AjustesDeLetra::escolar.data()}},
                                -50);
    // The school letters' caption in their own letters.
    typefaces.back()->sceneObject().getComponentInChildren<Text>()->setReaderTypeface(true);
    // Added before followedBy, so that this call for the school letters comes before the sample
    // applies the new choice.
    for (SettingAppControl* choice : typefaces)
        choice->sceneObject().getComponent<Button>()->addListener(
            [] { AjustesDeLetra::TraeLaEscolarSiElegida(); });
    followedBy(typefaces, sample);
}
