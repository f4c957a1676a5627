/*
 * Builds the menu of multiplication tables as a stepped strip with one card for each table of the
 * course, under a title and the count of stars. A card shows the table's number, a few of its
 * products and a button that opens the quiz scene. It also carries a lock component that is given
 * both the button and a padlock standing in the same spot. The strip is made first because the
 * cards take their slots from it.
 */
#include "Scenes/Tablas/TablasMenuScene.h"

#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Common/SteppedStrip.h"
#include "Scenes/Tablas/TablaColours.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/MateMatica/MuestraEstrellasGanadas.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Padres/CandadoDeTabla.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// Below the title; with it the card keeps within 288 units of the screen's middle.
constexpr Vec2 cardSize{640, 430};
// With a height of 430 the card reaches from -270 to 160, inside the 288 limit; the shift down
// leaves the top to the title.
constexpr Vec2 cardOffset{0, -55};
constexpr float roomForTitle = 110; // the title and the stars, from the top edge

void addTitle(Scene& scene, SceneObject& canvas) {
    // Pinned to the middle of the top edge, so it stays there whatever the screen's height.
    // Centred 60 down and 96 tall, it ends at 108, just within roomForTitle.
    SceneObject& title = kit::pinned(scene, canvas, "TituloTablas", {0.5f, 1}, {-60, -60}, {560, 96});
    kit::label(scene, title, "Las tablas", 66, kit::colors::sun);
    SceneObject& stars = kit::pinned(scene, canvas, "EstrellasGanadas", {0.5f, 1}, {300, -60}, {200, 90});
    kit::card(stars).setRaycastTarget(false);
    SceneObject& star = kit::box(scene, stars, "Estrella", {-50, 0}, {70, 70});
    kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
    SceneObject& count = kit::box(scene, stars, "CuentaEstrellas", {40, 0}, {100, 80});
    kit::label(scene, count, "0", 52, kit::colors::ink);
    count.addComponent<MuestraEstrellasGanadas>();
}

// Three products of the table, a taste of what the parrot will ask.
std::string preview(int table) {
    // For table 7 this gives "7 × 1 = 7", "7 × 2 = 14" and "7 × 3 = 21" on lines of their own,
    // then the ellipsis on a fourth.
    std::string text;
    for (int k = 1; k <= 3; ++k)
        text += std::to_string(table) + " × " + std::to_string(k) + " = " + std::to_string(table * k) + "\n";
    return text + "…";
}

// The step is the card's zero-based place in the strip, while the names, colour and products come
// from the table's own number, so the order of the tables can change without touching this.
void addEntry(Scene& scene, const SteppedStrip::Parts& strip, const TablaDeMultiplicar& table, int step) {
    const int n = table.numero();
    SceneObject& card = SteppedStrip::slot(scene, strip, "EntradaTabla (" + std::to_string(n) + ")", step,
                                           cardSize, cardOffset);
    // Below the title and the stars, whole on a short screen.
    FittedBoard::card(card, roomForTitle);
    RoundedPanel::fill(scene, card, 44, kit::colors::paper);
    SceneObject& badge = kit::box(scene, card, "NumeroTabla", {-170, 40}, {220, 220});
    kit::picture(badge, "formas/circulo.svg", TablaColours::of(n)).setRaycastTarget(false);
    kit::label(scene, badge, std::to_string(n), 130, kit::colors::paper);
    SceneObject& title = kit::box(scene, card, "TituloTabla", {0, 170}, {560, 70});
    kit::label(scene, title, "Tabla del " + std::to_string(n), 52, kit::colors::ink);
    SceneObject& products = kit::box(scene, card, "Ejemplos", {140, 40}, {300, 220});
    kit::label(scene, products, preview(n), 40, TablaColours::of(n));

    NavigationButton::Options options;
    options.level = table.escena();
    options.pushCurrentScene = true;
    options.tint = kit::colors::sun;
    SceneObject& play = NavigationButton::add(scene, card, "ButtonTabla" + std::to_string(n), {0, -150},
                                              {300, 100}, "botones/boton.svg", "¡A jugar!", options)
                            .sceneObject();
    // The result is used without a check, so the button must have been given a text caption.
    play.getComponentInChildren<Text>(true)->setFontSize(46);
    // A table the parents left out: its padlock where the button was.
    SceneObject& padlock = kit::box(scene, card, "CandadoTabla" + std::to_string(n), {0, -150}, {100, 100});
    kit::picture(padlock, "botones/candado.svg").setRaycastTarget(false);
    // The lock sits on the card, so hiding the button or the padlock does not switch it off.
    // Neither is hidden here: both are built in one place and the choice between them is left to
    // this component.
    auto& lock = card.addComponent<CandadoDeTabla>();
    lock.tabla = n;
    lock.botonJugar = play;
    lock.candado = padlock;
}

} // namespace

void TablasMenuScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasMenuTablas");
    StarField::build(scene, scene.createObject("Cielo"), {-12, -5.5f, 24, 11}, 70);
    const auto& tables = course.tablas().tablas();
    // The number of steps is the number of tables, the same count the loop below uses to fill the
    // slots, so no step is left without a card.
    SteppedStrip::Parts strip = SteppedStrip::build(scene, frame.canvas, "ScrollMenuTablas",
                                                    static_cast<int>(tables.size()), stepKey);
    // Back from a table, the menu shows that table, whatever the lessons' help has done.
    strip.mover.recuerdaPasoSinAyuda = true;
    for (std::size_t i = 0; i < tables.size(); ++i)
        addEntry(scene, strip, tables[i], static_cast<int>(i));
    // Made after the strip, so the title and the stars are drawn over the cards that slide past.
    addTitle(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
    SceneTutorials::tablesMenu(scene);
}
