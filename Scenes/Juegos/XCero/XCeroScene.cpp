/*
 * Builds the noughts and crosses screen and wires it to one ControladorXCero, which receives the
 * cells' texts, the winning bars, the faces, the turn icons, the tallies and the game-over screen.
 * A touch goes from a cell's button to its InteraccionUsuarioXCero, and a starter button on the
 * game-over card calls EligeConQueJugarGuardaResultados. The controller is created before the
 * parts, so that each can be stored in it as soon as it exists. Array positions carry meaning:
 * cells run row by row from the top left, and bars follow the line table.
 */
#include "Scenes/Juegos/XCero/XCeroScene.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Juegos/Common/GameFrame.h"
#include "Scenes/Juegos/Common/GameOptionsMenu.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Juegos/JuegoXCero/ControladorXCero.h"
#include "Scripts/Juegos/JuegoXCero/EligeConQueJugarGuardaResultados.h"
#include "Scripts/Juegos/JuegoXCero/InteraccionUsuarioXCero.h"
#include "Scripts/Juegos/OcultaOpcionesEnResultados.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/Otros/TeclaAtras.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <cmath>

using namespace perico;

namespace {

constexpr float cell = 146;
constexpr float step = 156; // from one cell's centre to the next
// 3 * 156 + 14 = 482. The outer cells end 156 + 73 = 229 from the middle and the board at 241,
// which leaves a rim of 12 beside gaps of 10 between cells.
constexpr float boardSide = 3 * step + 14;
// The title keeps a band at the top; below it the board and the players' stands
// take the design's height and shrink together where a short screen has less.
constexpr float titleBand = 80;
// The board's 482 fits the height of 500. Across, a stand centred at 468 and 280 wide ends at 608,
// inside the half width of 640.
constexpr Vec2 playArea{1280, 500};

constexpr Color colourX{0.94f, 0.33f, 0.31f, 1};
constexpr Color colourO{0.26f, 0.65f, 0.96f, 1};
constexpr Color cellColour{1.0f, 0.97f, 0.86f, 1};
constexpr Color markInk{0.36f, 0.20f, 0.55f, 1};

// The stand and the starter button both read this record, so a player's colour and mark agree in
// the two places.
struct Player {
    const char* letter; // "X" or "Cero", as the object names say it
    Color colour;
    const char* mark;
    float side; // -1 left, +1 right
};

const Player playerX{"X", colourX, "xcero/marca-x.svg", -1};
const Player playerO{"Cero", colourO, "xcero/marca-o.svg", 1};

// Takes 0 to 8, row by row, with y growing upwards: 0 gives (-156, 156), the top left; 4 gives the
// middle; 5 gives (156, 0); 8 gives (156, -156).
Vec2 cellCentre(int index) {
    return {(index % 3 - 1) * step, (1 - index / 3) * step};
}

// A cell: a button on a rounded card whose one child text shows the mark. Its
// starting text is spaces, a different number in each cell, so that untouched
// cells never make a line and never count as played.
SceneObject& buildCell(Scene& scene, SceneObject& board, int index) {
    SceneObject& object =
        kit::box(scene, board, "Cuadro (" + std::to_string(index) + ")", cellCentre(index), {cell, cell});
    Image& face = kit::card(object, cellColour);
    // Cell 0 gets two spaces and cell 8 ten. The added 2 keeps even the first cell's text longer
    // than a single letter.
    Text& text =
        kit::label(scene, object, std::string(static_cast<std::size_t>(index) + 2, ' '), 112, markInk);
    Button& button = object.addComponent<Button>();
    button.targetGraphic() = face;
    auto& cellBehaviour = object.addComponent<InteraccionUsuarioXCero>();
    // The move is registered before the sound. The returned object is the text's and not the
    // cell's, because the controller keeps the texts.
    button.addListener(Ref<InteraccionUsuarioXCero>(cellBehaviour), &InteraccionUsuarioXCero::IngresarXoCero);
    Ref<AudioPlayer> pop = kit::sound(object, "toque", 0.6f);
    // The reference is captured by value and tested on each press, so a sound player that is gone
    // is passed over.
    button.addListener([pop] {
        if (pop) pop->play();
    });
    return text.sceneObject();
}

// The bar over line `index` of the line table: the rows, the columns, the diagonals.
SceneObject& buildLineMark(Scene& scene, SceneObject& board, int index) {
    // 3 * 156 - 20 = 448, a little less than the board's 482, so a straight bar stays within it.
    const float across = 3 * step - 20;
    Vec2 centre{0, 0};
    float length = across;
    float turn = 0;
    if (index < 3) {
        // Rows from the top: index 0 gives y = 156, 1 gives 0 and 2 gives -156.
        centre = {0, (1 - index) * step};
    } else if (index < 6) {
        // Columns from the left: index 3 gives x = -156, 4 gives 0 and 5 gives 156. The bar is
        // made lying down, so a quarter turn stands it up.
        centre = {(index - 4) * step, 0};
        turn = 90;
    } else {
        // The diagonal of a square is its side times the root of 2: (448 - 60) * 1.414 is about
        // 549. The 60 taken off keeps the ends away from the board's corners.
        length = (across - 60) * std::sqrt(2.0f);
        turn = index == 6 ? -45 : 45;
    }
    SceneObject& mark =
        kit::box(scene, board, "LineaGanadora (" + std::to_string(index) + ")", centre, {length, 38});
    Image& bar = kit::picture(mark, "xcero/raya.svg", kit::colors::sun);
    // One picture serves bars 448 and 549 long, so it must stretch to the box and not keep its own
    // proportions.
    bar.setPreserveAspect(false);
    bar.setRaycastTarget(false);
    mark.transform().setLocalRotation(turn);
    // The line sounds when it is drawn.
    kit::sound(mark, "acierto", 0.8f).setPlayOnStart(true);
    // Inactive until the line is won, which also holds back the sound set to play on start.
    mark.setActive(false);
    return mark;
}

// Holds references to objects the scene has made. It just carries them from buildPlayer to the
// controller's fields.
struct Side {
    SceneObject& winningFace;
    SceneObject& otherFace;
    SceneObject& turnIcon;
};

// The two expressions are laid over the plain face as children of the same size, so showing one
// covers the face beneath. The side's sign puts the stand at x = -468 or 468.
Side buildPlayer(Scene& scene, SceneObject& play, const Player& player) {
    const std::string who = player.letter;
    SceneObject& stand =
        kit::box(scene, play, std::string("Jugador") + who, {player.side * 468, 0}, {280, 400});
    kit::card(stand, {1, 1, 1, 0.92f});
    SceneObject& face = kit::box(scene, stand, std::string("Cara") + who, {0, 70}, {210, 210});
    kit::picture(face, "xcero/cara.svg", player.colour).setRaycastTarget(false);
    SceneObject& winning = kit::area(scene, face, std::string("CaraGana") + who, {0, 0, 1, 1});
    kit::picture(winning, "xcero/cara-contenta.svg", player.colour).setRaycastTarget(false);
    // A child of the happy face, so the sparkles appear and vanish with it.
    SceneObject& sparkle = kit::area(scene, winning, "Brillos", {0, 0, 1, 1});
    kit::picture(sparkle, "xcero/brillos.svg").setRaycastTarget(false);
    SceneObject& other = kit::area(scene, face, std::string("CaraOtra") + who, {0, 0, 1, 1});
    kit::picture(other, "xcero/cara-sorprendida.svg", player.colour).setRaycastTarget(false);
    other.setActive(false);
    // Spans -175 to -55, below the face, which ends at 70 - 105 = -35, and inside the stand's
    // lower edge at -200.
    SceneObject& icon = kit::box(scene, stand, std::string("IconoTurno") + who, {0, -115}, {120, 120});
    kit::picture(icon, player.mark).setRaycastTarget(false);
    return {winning, other, icon};
}

// Returns the number's text alone, the one part that changes in play. Columns 180 wide at -200, 0
// and 200 fill the row's 580 exactly, with gaps of 20.
Text& buildTally(Scene& scene, SceneObject& row, const std::string& name, float x, const std::string& icon,
                 const std::string& caption) {
    SceneObject& column = kit::box(scene, row, name, {x, 0}, {180, 170});
    SceneObject& picture = kit::box(scene, column, "Icono", {0, 45}, {76, 76});
    kit::picture(picture, icon).setRaycastTarget(false);
    SceneObject& number = kit::box(scene, column, "Numero", {0, -20}, {170, 60});
    Text& text = kit::label(scene, number, "0", 56, kit::colors::ink);
    SceneObject& below = kit::box(scene, column, "Leyenda", {0, -65}, {180, 36});
    kit::label(scene, below, caption, kit::leastLetters, kit::colors::ink, Text::Style::Normal);
    return text;
}

void buildStarter(Scene& scene, SceneObject& card, const char* name, float x, const Player& player) {
    kit::ButtonParts parts =
        kit::button(scene, card, name, {x, -158}, {270, 112}, "botones/boton.svg", "", player.colour);
    // The effect works on the face. The mark and the caption are made children of that face, so
    // they follow whatever it does.
    parts.object.addComponent<PressButtonEffect>().childButton = parts.face;
    SceneObject& icon = kit::box(scene, parts.face, "Icono", {-82, 2}, {80, 80});
    kit::picture(icon, player.mark).setRaycastTarget(false);
    SceneObject& caption = kit::box(scene, parts.face, "Leyenda", {38, 2}, {170, 80});
    kit::label(scene, caption, "Empieza", 38, kit::colors::paper);
    // The component isn't told which player it stands for. The two buttons differ in object name,
    // place, colour and mark, so be careful when renaming them.
    auto& choice = parts.object.addComponent<EligeConQueJugarGuardaResultados>();
    parts.button.addListener(Ref<EligeConQueJugarGuardaResultados>(choice),
                             &EligeConQueJugarGuardaResultados::quienJuegaPrimeroXoCero);
}

// The card waits a moment, so that the children see the winning line, then pops in.
void addPopIn(SceneObject& screen) {
    constexpr float wait = 1.0f;
    AnimationClip pop;
    // The card stays at nothing for 1 s, swells to 1.06 by 1.25 s and settles at 1.37 s. "Tarjeta"
    // must match the name of the screen's child, since the clip finds its target by that name.
    pop.tween("Tarjeta", AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{0, 0}, 0, wait)
        .tween("Tarjeta", AnimationTrack::Property::Scale, Vec2{0, 0}, Vec2{1.06f, 1.06f}, wait, 0.25f)
        .tween("Tarjeta", AnimationTrack::Property::Scale, Vec2{1.06f, 1.06f}, Vec2{1, 1}, wait + 0.25f,
               0.12f);
    screen.addComponent<AnimationController>().addLayer().addState("Aparece", std::move(pop));
}

// Stops every touch on the board at once (so that no move can follow a win) and
// leaves the faces in view.
SceneObject& buildGameOver(Scene& scene, SceneObject& play, ControladorXCero& controller) {
    SceneObject& screen = kit::box(scene, play, "PantallaGameOver", {0, 0}, {boardSide, boardSide});
    kit::panel(screen, Color::clear());
    screen.addComponent<OcultaOpcionesEnResultados>();
    // Wider than the screen object that holds it, but its edge at 310 stops short of the stands'
    // inner edges at 468 - 140 = 328.
    SceneObject& card = kit::box(scene, screen, "Tarjeta", {0, 0}, {620, 490});
    kit::card(card);
    // Starts at the clip's first value, so the card can't flash at full size before the animation
    // takes hold.
    card.transform().setLocalScale({0, 0, 1});
    addPopIn(screen);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 188}, {580, 80});
    kit::label(scene, title, "¿Quién empieza?", 52, kit::colors::ink);
    SceneObject& row = kit::box(scene, card, "Marcador", {0, 30}, {580, 170});
    controller.textoVictoriasX = buildTally(scene, row, "VictoriasX", -200, playerX.mark, "gana X");
    controller.textoVictoriasCero = buildTally(scene, row, "VictoriasCero", 0, playerO.mark, "gana O");
    controller.textNumeroDePartidas =
        buildTally(scene, row, "Partidas", 200, "premios/estrella.svg", "partidas");
    buildStarter(scene, card, "ButtonX", -150, playerX);
    buildStarter(scene, card, "ButtonCero", 150, playerO);
    return screen;
}

} // namespace

void XCeroScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasXCero");
    SceneObject& heading = kit::pinned(scene, frame.canvas, "Titulo", {0.5f, 1}, {0, -40}, {700, 60});
    kit::label(scene, heading, title, 48, kit::colors::paper);

    SceneObject& controllerObject = scene.createInterfaceObject("ControladorXCero", &frame.canvas);
    auto& controller = controllerObject.addComponent<ControladorXCero>();

    SceneObject& below = kit::area(scene, frame.canvas, "BajoElTitulo", {0, 0, 1, 1});
    // Shortening by 80 and moving down by 40 takes the whole band off the top. On a canvas 720
    // high the area is 640 high and its lower edge stays at -360.
    below.rect().setSizeDelta({0, -titleBand});
    below.rect().setAnchoredPosition({0, -titleBand / 2});
    SceneObject& play = kit::fitted(scene, below, "ContenidoXCero", playArea);
    SceneObject& board = kit::box(scene, play, "Tablero", {0, 0}, {boardSide, boardSide});
    kit::card(board, {1.0f, 0.72f, 0.30f, 1});
    // Cells go in before the bars, so that a winning bar is drawn over the marks it crosses. Each
    // index is also the place in the controller's array.
    for (int i = 0; i < ControladorXCero::numeroDeCuadros; ++i)
        controller.textCuadros[i] = buildCell(scene, board, i);
    for (int i = 0; i < ControladorXCero::numeroDeLineas; ++i)
        controller.lineasMarcaGanador[i] = buildLineMark(scene, board, i);

    Side x = buildPlayer(scene, play, playerX);
    Side o = buildPlayer(scene, play, playerO);
    // The order within each pair counts: the winning face first, the other one second.
    controller.gestosCaraX = {x.winningFace, x.otherFace};
    controller.gestosCaraCero = {o.winningFace, o.otherFace};
    controller.iconoIndicadorTurnoX = x.turnIcon;
    controller.iconoIndicadorTurnoCero = o.turnIcon;

    // Must follow the board and the stands: as the later child of the play area it lies over the
    // board and takes the touches meant for it.
    SceneObject& gameOver = buildGameOver(scene, play, controller);
    controller.pantallaGameOver = gameOver;
    loadLevel& back = GameFrame::backButton(scene, frame.canvas);
    // Over, the back key leaves by the corner's button, as on the other games' results.
    gameOver.addComponent<TeclaAtras>().destino = back.sceneObject().getComponent<Button>();
    GameFrame::instruction(scene, frame.canvas, OtrosSonidos::tocaUnaCasilla, frame.canvas);
    GameOptionsMenu::build(scene, frame.canvas);
}
