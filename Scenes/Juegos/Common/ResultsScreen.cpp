/*
 * Builds the screen shown when a game ends. buildPanel makes the part that doesn't depend on a
 * score: the shade, the card, the title and the two buttons, one replaying the game and one
 * leading to the games menu. build calls it first, then adds the points and record rows to the
 * card and the announcer of a new record to the panel. The number texts are returned for the game
 * to fill in.
 */
#include "Scenes/Juegos/Common/ResultsScreen.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/AnunciaNuevoRecord.h"
#include "Scripts/Juegos/ControladorInterfazPantallaResultadosJuegos.h"
#include "Scripts/Juegos/OcultaOpcionesEnResultados.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/TeclaAtras.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace perico;

namespace {

void caption(Scene& scene, SceneObject& button, const std::string& text) {
    // A child of the button, so it moves with it; its centre is 72 below the button's.
    SceneObject& below = kit::box(scene, button, "Leyenda", {0, -72}, {220, 40});
    kit::label(scene, below, text, 30, kit::colors::ink);
}

// One line of the card: a picture, a word and a number; returns the number's text.
Text& row(Scene& scene, SceneObject& card, const std::string& name, float y, const std::string& icon,
          const std::string& word) {
    SceneObject& line = kit::box(scene, card, name, {0, y}, {520, 70});
    kit::picture(kit::box(scene, line, "Icono", {-220, 0}, {64, 64}), icon).setRaycastTarget(false);
    SceneObject& wordBox = kit::box(scene, line, "Palabra", {-60, 0}, {240, 70});
    kit::label(scene, wordBox, word, 40, kit::colors::ink, Text::Style::Normal)
        .setAlignment(Text::Alignment::MiddleLeft);
    SceneObject& number = kit::box(scene, line, "Numero", {170, 0}, {160, 70});
    // Shows 0 until the caller writes to the returned text.
    return kit::label(scene, number, "0", 54, {0.85f, 0.35f, 0.05f, 1});
}

} // namespace

ResultsScreen::Panel ResultsScreen::buildPanel(Scene& scene, SceneObject& canvas, const Options& options) {
    SceneObject& panel = kit::area(scene, canvas, options.name, {0, 0, 1, 1});
    kit::panel(panel, kit::colors::shade); // takes the touches meant for the game beneath
    // GameOptionsMenu::build searches the canvas for this component to give it the menu's button,
    // so the panel must be built before that menu.
    panel.addComponent<OcultaOpcionesEnResultados>();
    SceneObject& card = kit::box(scene, panel, "Tarjeta", {0, 0}, {700, 440});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 170}, {640, 80});
    Text& titleText = kit::label(scene, title, options.title, 54, kit::colors::ink);

    kit::ButtonParts again =
        kit::button(scene, card, "ButtonJugarOtraVez", {-130, -80}, {110, 110}, "botones/jugar.svg");
    NavigationButton::pressable(again);
    // The controller sits on the replay button but holds the whole panel and the scene to load;
    // both are set before the listener is attached.
    auto& controller = again.object.addComponent<ControladorInterfazPantallaResultadosJuegos>();
    controller.pantallaInterfazResultadosJuego = panel;
    controller.nombreJuegoACargar = options.gameScene;
    again.button.addListener(Ref<ControladorInterfazPantallaResultadosJuegos>(controller),
                             &ControladorInterfazPantallaResultadosJuegos::CargaJuegoConRetraso);
    caption(scene, again.object, "Otra vez");

    NavigationButton::Options menu;
    menu.level = std::string(NombresDeEscenas::MenuJuegos);
    SceneObject& toMenu = NavigationButton::add(scene, card, "ButtonMenuJuegos", {130, -80}, {110, 110},
                                                "botones/juegos.svg", "", menu)
                              .sceneObject();
    toMenu.addComponent<TeclaAtras>(); // the back key goes back, as on every other screen
    caption(scene, toMenu, "Juegos");
    return {panel, card, controller, titleText};
}

ResultsScreen::Parts ResultsScreen::build(Scene& scene, SceneObject& canvas, const Options& options) {
    Panel screen = buildPanel(scene, canvas, options);
    // The rows are 70 tall and fit between title and buttons: this one spans 55 to 125, under the
    // title's lower edge at 130, and the next spans -20 to 50, above the buttons' upper edge at
    // -25.
    Text& score = row(scene, screen.card, "FilaPuntos", 90, "premios/estrella.svg", "Puntos");
    Text& record = row(scene, screen.card, "FilaRecord", 15, "juegos/trofeo.svg", "Récord");
    // A better record is cheered, in the title and aloud.
    SceneObject& cheer = scene.createInterfaceObject("VozNuevoRecord", &screen.card);
    // There is no parrot on this card, so the voice's own object is passed in its place.
    InstruccionHablada& said = SpokenInstruction::add(scene, cheer, OtrosSonidos::nuevoRecord, cheer);
    said.alAparecer = true;
    // The line is set to be said on appearing, so its object must start inactive, or it would be
    // heard without a new record. The announcer below receives that object as voz.
    cheer.setActive(false);
    auto& announce = screen.panel.addComponent<AnunciaNuevoRecord>();
    // The key tells the announcer which record to look at, so each game needs its own in
    // options.recordKey.
    announce.clave = options.recordKey;
    announce.titulo = screen.title;
    announce.voz = cheer;
    return {screen.panel, score, record, screen.playAgain};
}
