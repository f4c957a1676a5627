#include "Scenes/Planetas/LessonEntry.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/ProgressBar.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Leccion/WriteGroup.h"
#include "Scenes/Planetas/FloatingSyllables.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Otros/loadLevel.h"
#include "Scripts/Padres/LeccionEnOrden.h"
#include "platform/ui/Image.h"

#include <vector>

using namespace perico;

namespace {

// With the planet's title above it, the card keeps within 288 units of the screen's
// middle: a 20:9 phone shows only 576 of the 720 design units in height.
constexpr Vec2 cardSize{740, 470};
constexpr Vec2 cardOffset{0, -48};  // below the planet's title
constexpr float roomForTitle = 130; // the title and the corner buttons, from the top edge
constexpr float roomForHint = 66;   // the mouse hint along the bottom edge (PlanetMenuScene)
constexpr float cardRadius = 44;
constexpr float titleRow = 193;
constexpr Vec2 fieldCentre{0, 68};
constexpr Vec2 fieldSize{680, 190};
constexpr float buttonRow = -100;
constexpr float barRow = -192;
constexpr Vec2 testBarSize{160, 30};
constexpr float buttonSize = 120;
constexpr float buttonSpacing = 230;

struct Test {
    const char* name;  // "Escuchar": the button "ButtonEscuchar" + lesson key
    const char* group; // the test group the lesson scene shows
    const char* face;
};

const Test listenTest{"Escuchar", "objetosEscuchar", "botones/escuchar.svg"};
const Test orderTest{"Ordenar", "objetosOrdenar", "botones/jugar.svg"};
const Test writeTest{"Escribir", "objetosEscribir", "botones/lapiz.svg"};

const Color barColour = kit::colors::grass; // replaced by the percentage's colour
const Color barTrack{0.25f, 0.25f, 0.35f, 0.5f};

void addTitle(Scene& scene, SceneObject& card, const Leccion& lesson) {
    SceneObject& title = kit::box(scene, card, "TituloLeccion", {-130, titleRow}, {400, 64});
    Text& text = kit::label(scene, title, lesson.titulo(), 46);
    text.setAlignment(Text::Alignment::MiddleLeft);
    text.sceneObject().addComponent<cambiaMayusculasMinusculas>();
}

// The button opens the lesson scene on this test, pushing the menu on the back stack;
// the bar under it shows the test's stored progress.
Ref<SceneObject> addTest(Scene& scene, SceneObject& card, const Leccion& lesson, const Test& test, float x,
                         LeccionEnOrden& order) {
    NavigationButton::Options options;
    options.level = lesson.escena();
    options.pushCurrentScene = true;
    options.testGroup = test.group;
    order.pruebas.emplace_back(
        NavigationButton::add(scene, card, std::string("Button") + test.name + lesson.clave(), {x, buttonRow},
                              {buttonSize, buttonSize}, test.face, "", options)
            .sceneObject());
    return ProgressBar::build(scene, card, std::string("Barra") + test.name, {x, barRow}, testBarSize,
                              {"", barColour, barTrack})
        .fill;
}

// The progress shows Listen, Order, Write and the total, in this order; a lesson
// without words and sentences (the vowels) has no Write test, so neither its button
// nor a bar for it.
void addTests(Scene& scene, SceneObject& card, const Leccion& lesson, LeccionEnOrden& order) {
    const bool writes = WriteGroup::hasStages(lesson);
    std::vector<const Test*> tests{&listenTest, &orderTest};
    if (writes) tests.push_back(&writeTest);
    auto& progress = card.addComponent<MuestraAprendizajeYhabilitaNuevosNiveles>();
    progress.claveObtieneProgresoLeccion = lesson.clave();
    progress.sonVocales = !writes;
    progress.indicadorAprendizajeDeColor.resize(4);
    const float first = -buttonSpacing * static_cast<float>(tests.size() - 1) / 2;
    for (std::size_t i = 0; i < tests.size(); ++i)
        progress.indicadorAprendizajeDeColor[i] =
            addTest(scene, card, lesson, *tests[i], first + buttonSpacing * static_cast<float>(i), order);
    progress.indicadorAprendizajeDeColor[3] =
        ProgressBar::build(scene, card, "BarraTotal", {240, titleRow}, {190, 36},
                           {"premios/estrella.svg", barColour, barTrack})
            .fill;
}

// Where the tests' buttons stand while the lesson before is not done, in a course
// the parents open in order.
LeccionEnOrden& addOrder(Scene& scene, SceneObject& card, const Leccion* previous) {
    auto& order = card.addComponent<LeccionEnOrden>();
    if (previous) {
        order.claveAnterior = previous->clave();
        order.anteriorSinEscribir = !WriteGroup::hasStages(*previous);
    }
    SceneObject& padlock = kit::box(scene, card, "CandadoLeccion", {0, buttonRow}, {buttonSize, buttonSize});
    kit::picture(padlock, "botones/candado.svg").setRaycastTarget(false);
    padlock.setActive(false);
    order.candado = padlock;
    return order;
}

} // namespace

SceneObject& LessonEntry::build(Scene& scene, const SteppedStrip::Parts& strip, const Leccion& lesson,
                                const Leccion* previous, int step) {
    const int place = step + 1;
    SceneObject& card = SteppedStrip::slot(scene, strip, "EntradaLeccion (" + std::to_string(place) + ")",
                                           step, cardSize, cardOffset);
    // Below the planet's title and the corner buttons, and above the mouse hint, on
    // every screen: a short one shrinks the card whole.
    FittedBoard::card(card, roomForTitle, roomForHint);
    RoundedPanel::fill(scene, card, cardRadius, kit::colors::paper);
    addTitle(scene, card, lesson);
    FloatingSyllables::build(scene, card, lesson, place, fieldCentre, fieldSize);
    addTests(scene, card, lesson, addOrder(scene, card, previous));
    return card;
}
