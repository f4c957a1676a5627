/*
 * Gives a planet a button and the panel of lessons that it shows and hides. The two are built in
 * separate calls: addButton creates the behaviour, connects it to the button and returns it, and
 * addPanel builds the panel and stores it in that behaviour. Both calls must therefore be made for
 * the same planet, addButton first, before the button can be used.
 */
#include "Scenes/SistemaSolar/LessonListPanel.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/IconButton.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SistemaSolar/LessonRow.h"
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Contenido/Planeta.h"
#include "Scripts/MainScene/sistemaSolar/MostrasListaDeLeccionesEnCadaPlaneta.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

constexpr Vec2 panelSize{500, 470};
constexpr Vec2 panelOffset{40, 20};
constexpr float roomForCorners = 130; // the corner buttons, from the top edge
constexpr float rowSpacing = 75;
// Rows stand at 125, 50, -25, -100 and -175, and the panel's lower edge is at -235. A sixth row
// would be centred at -250, below the panel, so more than five lessons need closer rows or a
// taller panel.
constexpr float firstRow = 125;

std::string buttonName(const Planeta& planet) {
    return "ButtonListaLecciones" + PlanetNames::shortName(planet);
}

std::string panelName(const Planeta& planet) {
    return "ListaLecciones" + PlanetNames::shortName(planet);
}

// The header takes the app's dark default colour.
void addHeader(Scene& scene, SceneObject& panel, const Planeta& planet) {
    SceneObject& header = kit::box(scene, panel, "Cabecera", {0, 196}, {panelSize.x - 40, 58});
    kit::card(header).setRaycastTarget(false);
    auto& colour = header.addComponent<ApplyColorManager>();
    colour.appDefaultColorDark = true;
    colour.cambiarcolorImagenUI = true;
    kit::label(scene, header, "Lecciones de " + planet.nombre(), 32, kit::colors::paper)
        .setRaycastTarget(false);
}

} // namespace

// The behaviour returned has neither its panel nor its scroll view yet; the caller passes it on to
// addPanel for that.
MostrasListaDeLeccionesEnCadaPlaneta& LessonListPanel::addButton(Scene& scene, SceneObject& slot,
                                                                 const Planeta& planet) {
    kit::ButtonParts parts = IconButton::add(scene, slot, buttonName(planet), {-285, 200}, 96,
                                             "palabras/libro.svg", kit::colors::sun);
    auto& list = parts.object.addComponent<MostrasListaDeLeccionesEnCadaPlaneta>();
    parts.button.addListener(Ref<MostrasListaDeLeccionesEnCadaPlaneta>(list),
                             &MostrasListaDeLeccionesEnCadaPlaneta::muestraOcultaListaLeccionesEnPlaneta);
    return list;
}

void LessonListPanel::addPanel(Scene& scene, const SteppedStrip::Parts& strip, const Planeta& planet,
                               int step, MostrasListaDeLeccionesEnCadaPlaneta& list) {
    // The list opens inside a frame kept below the corner buttons and above the
    // bottom edge: on a short screen the frame shrinks it whole.
    SceneObject& frame =
        SteppedStrip::slot(scene, strip, "Marco" + panelName(planet), step, panelSize, panelOffset);
    FittedBoard::card(frame, roomForCorners);
    FittedBoard::growsWhenTaller(frame);
    // The panel sits in the frame at offset zero and has the same size, so the frame can be scaled
    // to fit the screen while the panel keeps a scale of its own for opening and closing.
    SceneObject& panel = kit::box(scene, frame, panelName(planet), {0, 0}, panelSize);
    RoundedPanel::fill(scene, panel, 36, kit::colors::paper);
    kit::panel(panel, Color::clear()); // touches on the panel stay on it
    addHeader(scene, panel, planet);
    // The index serves both for the row's height and as the lesson's step in the planet's menu, so
    // the rows must keep the course's order.
    for (std::size_t i = 0; i < planet.lecciones().size(); ++i)
        LessonRow::build(scene, panel, "FilaLeccion (" + std::to_string(i + 1) + ")",
                         {0, firstRow - rowSpacing * static_cast<float>(i)}, planet, static_cast<int>(i));
    // The panel starts closed, at scale zero and inactive, once its contents are built. Only the
    // panel is changed: scaling the frame instead would interfere with its fitting.
    panel.transform().setLocalScale({0, 0, 0});
    panel.setActive(false);

    // Completes the behaviour from addButton with the panel to show and the strip's view, which
    // the listener's method can then reach.
    list.contenedorListaLeccionesPlaneta = panel;
    list.ScrollContenedorPlanetas = strip.view;
}
