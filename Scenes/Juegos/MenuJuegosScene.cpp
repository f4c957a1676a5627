/*
 * Lays out the menu where a game is picked: a title, a row of cards with a parrot above it, the
 * coin balance and a back button. The cards come from one table, and addCard turns each entry into
 * a navigation button that loads its scene. Cards and parrot share a fitted board, while the
 * title, balance and back button go straight on the canvas.
 */
#include "Scenes/Juegos/MenuJuegosScene.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Juegos/XCero/XCeroScene.h"
#include "Scripts/Otros/CoinsAndEditContentTicketsManager.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace perico;

namespace {

struct GameCard {
    const char* name;
    std::string_view scene;
    const char* picture;
    const char* title;
    Color tint;
};

// With a height of 140 the parrot's top is at 205 + 70 = 275, the top of boardBox, so moving or
// enlarging it means changing the box too.
constexpr Vec2 parrotAt{-420, 205};
constexpr float parrotHeight = 140;
// The four cards (270 x 330 at y -30, 290 apart) and the parrot, from the screen's centre.
constexpr Rect boardBox{-570, -195, 1140, 470};

// Listed from left to right. The four fill the width of boardBox, so one more card needs a wider
// box and a new starting x in build.
const GameCard cards[] = {
    {"ButtonPajaroVolador",
     NombresDeEscenas::PajaroVoladorGame,
     "juegos/volador.svg",
     "Perico vuela",
     {0.55f, 0.82f, 1.0f, 1}},
    {"ButtonPericoCorre",
     NombresDeEscenas::PericoGame,
     "juegos/corredor.svg",
     "Perico corre",
     {1.0f, 0.86f, 0.45f, 1}},
    {"ButtonSnake",
     NombresDeEscenas::SnakeGame,
     "juegos/serpiente.svg",
     "La serpiente",
     {0.62f, 0.9f, 0.55f, 1}},
    {"ButtonXCero",
     NombresDeEscenas::XCeroGame,
     "juegos/xcero.svg",
     XCeroScene::title,
     {0.8f, 0.72f, 1.0f, 1}},
};

void addCard(Scene& scene, SceneObject& canvas, const GameCard& card, float x) {
    NavigationButton::Options options;
    options.level = std::string(card.scene);
    options.tint = card.tint;
    SceneObject& button = NavigationButton::add(scene, canvas, card.name, {x, -30}, {270, 330},
                                                "formas/tarjeta.svg", "", options)
                              .sceneObject();
    // The button must have a child with this name, since the result of the search is used at once.
    SceneObject& face = *button.find("Cara");
    // Left out of raycasts, so that a touch on the picture goes to the button and is not caught
    // here.
    kit::picture(kit::box(scene, face, "Dibujo", {0, 35}, {210, 210}), card.picture).setRaycastTarget(false);
    SceneObject& title = kit::box(scene, face, "Nombre", {0, -120}, {250, 60});
    kit::label(scene, title, card.title, 34, kit::colors::ink);
}

// The balance in the top right corner. The game cards are not handed to the
// counter: the coins paid at the games button buy the whole visit.
void addCoins(Scene& scene, SceneObject& canvas) {
    // An area without size at the top right corner: the counter's offsets count from there, so it
    // spans from 260 to 40 units left of the edge.
    SceneObject& corner = kit::area(scene, canvas, "EsquinaMonedas", {1, 1, 0, 0});
    SceneObject& counter = kit::box(scene, corner, "ContadorMonedas", {-150, -60}, {220, 80});
    kit::panel(counter, kit::colors::shade);
    kit::picture(kit::box(scene, counter, "Moneda", {-70, 0}, {64, 64}), "premios/moneda.svg")
        .setRaycastTarget(false);
    SceneObject& amount = kit::box(scene, counter, "TextMonedas", {30, 0}, {130, 70});
    Text& coins = kit::label(scene, amount, "0", 48, kit::colors::sun);
    counter.addComponent<CoinsAndEditContentTicketsManager>().textCoins = coins;
}

} // namespace

void MenuJuegosScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasMenuJuegos");
    SceneObject& title = kit::pinned(scene, frame.canvas, "Titulo", {0.5f, 1}, {0, -68}, {900, 110});
    kit::label(scene, title, "¿A qué jugamos?", 76, kit::colors::paper);
    // The cards and the parrot above them shrink together on a short screen, the parrot's head kept on it.
    SceneObject& board = FittedBoard::layer(scene, frame.canvas, "Juegos", boardBox);
    // The first card's left edge is -435 - 135 = -570, the left of boardBox. Steps of 290 put the
    // others at -145, 145 and 435, with 20 units between cards.
    float x = -435;
    for (const GameCard& card : cards) {
        addCard(scene, board, card, x);
        x += 290;
    }
    PericoFigure::build(scene, board, "Perico", parrotAt, parrotHeight);
    addCoins(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
}
