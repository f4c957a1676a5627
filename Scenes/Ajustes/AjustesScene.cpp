/*
 * Builds the settings scene: a sky with turning planets, a stepped strip of seven pages over it, a
 * title and a back button. Most pages are made here from SettingsPage's card, radio list, check
 * box and note; the colour and listening pages have builders of their own. Each choice is tied to
 * a saved key, and that key is how the setting reaches the other scenes.
 */
#include "Scenes/Ajustes/AjustesScene.h"

#include "Scenes/Ajustes/ColourPage.h"
#include "Scenes/Ajustes/ListeningPage.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scenes/Common/SolarOrbits.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Ajustes/SettingAppControl.h"
#include "Scripts/Ajustes/VozDePerico.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/MainScene/sistemaSolar/RotacionDePlanetas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

using namespace perico;
using Style = Text::Style;

namespace {

// Said when a voice is chosen: its z tells España from Latinoamérica.
const std::string muestraDeVoz = "zeta, de zapato";

// Copies the key's view into a string of its own for the SettingsPage calls.
std::string keyOf(std::string_view key) {
    return std::string(key);
}

// The captions are samples of the two cases, while the last text of each entry is the value for
// the key. The tracing scene reads this same key to choose the case of its guide strip.
void addLetterCasePage(Scene& scene, const SteppedStrip::Parts& strip) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaMayusculas", 1, "Mayúsculas o minúsculas");
    SettingsPage::radioList(
        scene, card, keyOf(ClavesGuardado::MayusculaOminuscula.nombre),
        {{"ButtonMinusculas", "ma me mi mo mu", cambiaMayusculasMinusculas::Minuscula.data()},
         {"ButtonMayusculas", "MA ME MI MO MU", cambiaMayusculasMinusculas::Mayuscula.data()}},
        90, 100);
    SettingsPage::note(scene, card,
                       "Así se escriben las sílabas, las palabras y las frases de las lecciones.", -140);
}

void addFontStylePage(Scene& scene, const SteppedStrip::Parts& strip) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaEstiloLetra", 2, "Tipo de letra");
    // Each entry keeps three things apart: the Spanish caption, the English value that goes with
    // the key, and the style. Translating a caption is harmless; changing a value would no longer
    // match choices already saved.
    SettingsPage::radioList(
        scene, card, keyOf(ClavesGuardado::FontStyle.nombre),
        {{"ButtonLetraNormal", "Normal", "Normal", Style::Normal},
         {"ButtonLetraNegrita", "Negrita", "Bold", Style::Bold},
         {"ButtonLetraCursiva", "Cursiva", "Italic", Style::Italic},
         {"ButtonLetraNegritaCursiva", "Negrita y cursiva", "BoldAndItalic", Style::BoldItalic}},
        110, 82);
}

void addBackgroundPage(Scene& scene, const SteppedStrip::Parts& strip) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaFondo", 3, "El fondo");
    // The still background uses RotacionDePlanetas's own constant, so the page and the planets'
    // script agree on the value.
    SettingsPage::radioList(scene, card, keyOf(ClavesGuardado::DynamicStaticBackground.nombre),
                            {{"ButtonFondoMovimiento", "Planetas que giran", "Dynamic"},
                             {"ButtonFondoQuieto", "Fondo quieto", RotacionDePlanetas::fondoEstatico}},
                            90, 100);
    SettingsPage::note(scene, card, "Un fondo quieto ayuda a los niños que se distraen con el movimiento.",
                       -140);
}

void addVoicesPage(Scene& scene, const SteppedStrip::Parts& strip) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaVoces", 4, "Las voces");
    // A single yes-or-no choice, so a check box takes the place of a radio list.
    SettingsPage::checkBox(scene, card, keyOf(ClavesGuardado::UseRecordedAudio.nombre),
                           {"ToggleVocesGrabadas", "Usar mis grabaciones", "Yes"}, {0, 60});
    SettingsPage::note(scene, card,
                       "Las lecciones dicen las sílabas, las palabras y las frases con la voz que grabaste; "
                       "lo que no grabaste lo dice Perico.",
                       -100);
}

// The Spanish of Perico's own voice. Each choice is said at once in its voice, with
// a word that tells the two apart.
void addParrotVoicePage(Scene& scene, const SteppedStrip::Parts& strip) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaVozDePerico", 5, "Voz de Perico");
    // The returned controls are kept because each one's button gets a second listener below, which
    // plays the sample.
    auto buttons = SettingsPage::radioList(
        scene, card, VozDePerico::clave,
        {{"ButtonVozEspana", "España", VozDePerico::espana.c_str()},
         {"ButtonVozLatinoamerica", "Latinoamérica", VozDePerico::latinoamerica.c_str()}},
        90, 100);
    SettingsPage::note(scene, card, "Así dice Perico «ce», «ci» y «z». Tus grabaciones no cambian.", -140);
    auto& speaker = card.addComponent<AudioPlayer>();
    // The listeners run long after this function has returned, so they hold a Ref and test it
    // rather than use the local reference.
    Ref<AudioPlayer> player(speaker);
    for (SettingAppControl* choice : buttons)
        // After the choice's own listener has stored it: the sample is looked up in the new voice
        // (in the old one while a browser is still fetching the new).
        choice->sceneObject().getComponent<Button>()->addListener([player] {
            // Asked for before the player is tested, so the chosen voice is fetched even if there
            // is nothing left to play the sample.
            VozDePerico::TraeLaElegida();
            if (!player) return;
            // Looked up at each press, not once beforehand, because the clip depends on the voice
            // chosen at that moment.
            player->setClip(Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, muestraDeVoz)));
            player->play();
        });
}

// Puts the stars and the orbiting planets under one object. The stars fill a rectangle centred on
// the origin, 12 units to each side and 5.5 up and down.
void addSky(Scene& scene, const BibliotecaDeContenido& course) {
    SceneObject& sky = scene.createObject("FondoAjustes");
    StarField::build(scene, sky, {-12, -5.5f, 24, 11}, 90);
    std::vector<std::string> pictures;
    const auto& planets = course.planetas();
    // Passes the pictures in reverse, so the course's last planet comes first in the list given to
    // SolarOrbits.
    for (auto planet = planets.rbegin(); planet != planets.rend(); ++planet)
        pictures.push_back(PlanetNames::picture(*planet));
    // Under the pages, so that the planets pass below and beside them.
    SolarOrbits::build(scene, sky, {0, -4.4f}, 1, pictures);
}

// Pinned to the middle of the top edge: 70 high and centred 45 below it, the title covers 10 to 80
// units down. Neither the card nor the label takes touches, so those go through to the page
// beneath.
void addTitle(Scene& scene, SceneObject& canvas) {
    SceneObject& title = kit::pinned(scene, canvas, "TituloAjustes", {0.5f, 1}, {0, -45}, {600, 70});
    // On a dark card of its own: on a short screen the title stands over the pages' white cards.
    kit::card(title, kit::colors::night).setRaycastTarget(false);
    kit::label(scene, title, "Ajustes", 56, kit::colors::sun).setRaycastTarget(false);
}

} // namespace

// Puts the sky first, then the strip and its pages, then the title and back button, which have to
// stand over the pages.
void AjustesScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasAjustes");
    // A colour chosen here shows at once behind the settings.
    frame.camera.getComponent<ApplyColorManager>()->esSeleccionColorFondo = true;
    addSky(scene, course);

    // The pages below use the indices 0 to 6, each once, so pageCount has to cover them. A page
    // added in the middle means renumbering those after it, including the numbers written inside
    // the page functions.
    SteppedStrip::Parts strip = SettingsPage::strip(scene, frame.canvas, "ScrollAjustes", pageCount, stepKey);
    ColourPage::build(scene, strip, 0);
    addLetterCasePage(scene, strip);
    addFontStylePage(scene, strip);
    addBackgroundPage(scene, strip);
    addVoicesPage(scene, strip);
    addParrotVoicePage(scene, strip);
    ListeningPage::build(scene, strip, 6);
    addTitle(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
}
