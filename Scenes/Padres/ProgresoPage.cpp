/*
 * Builds the summary page and one page per planet, all feeding a single MuestraProgreso on the
 * strip's view. The pages create bars and labels with placeholder figures and append Refs to them
 * to that component's lists; the figures themselves are written there, not here. The lists carry
 * no keys, so the order of building is what ties an entry to its counter, planet or lesson.
 * Changing a loop's order or skipping an entry would put figures on the wrong bars.
 */
#include "Scenes/Padres/ProgresoPage.h"

#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/ProgressBar.h"
#include "Scenes/Common/SettingsPage.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Padres/MuestraProgreso.h"
#include "Scripts/Padres/ProgressReport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>

using namespace perico;
using Style = Text::Style;

namespace {

constexpr float rowStep = 55;
const ProgressBar::Look barLook{"", kit::colors::grass, {0.88f, 0.88f, 0.9f, 1}};

// Makes a label in a box of its own; it is no raycast target, so it never takes a touch from what
// lies under it.
Text& text(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
           const std::string& words, int fontSize, Style style = Style::Bold) {
    SceneObject& box = kit::box(scene, parent, name, position, size);
    Text& label = kit::label(scene, box, words, fontSize, kit::colors::ink, style);
    label.setRaycastTarget(false);
    return label;
}

// A bar with its figure on the paper to its right, where the letters read on any fill.
MuestraProgreso::Barra bar(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                           float width) {
    // The position is the middle of bar and figure together, so the bar moves 25 left to make
    // room. With width 70 at x = 45 the bar spans -15 to 55 and the figure 60 to 110.
    ProgressBar::Parts parts =
        ProgressBar::build(scene, parent, name, {position.x - 25, position.y}, {width, 22}, barLook);
    Text& value =
        text(scene, parent, name + "Valor", {position.x + width / 2 + 5, position.y}, {50, 40}, "0", 22);
    return {Ref<Image>(*parts.fill.getComponent<Image>()), Ref<Text>(value)};
}

// The counters in two rows of three, each figure over its name.
void addFigures(Scene& scene, SceneObject& card, MuestraProgreso& progress) {
    int i = 0;
    for (const std::string& name : ProgressReport::figureLabels()) {
        // The remainder picks the column and the whole division the row: figure 4 falls in column
        // 1, row 1, at (0, 45). A seventh figure would land at y = -25, among the planets' bars.
        const Vec2 at{-250.0f + 250.0f * static_cast<float>(i % 3),
                      115.0f - 70.0f * static_cast<float>(i / 3)};
        SceneObject& cell = kit::box(scene, card, "Cifra (" + std::to_string(i) + ")", at, {240, 64});
        // Appended in the order of figureLabels(), which is how a value finds its label.
        progress.cifras.emplace_back(text(scene, cell, "Valor", {0, 12}, {240, 36}, "0", 30));
        text(scene, cell, "Nombre", {0, -20}, {240, 28}, name, 22, Style::Normal);
        ++i;
    }
}

// In the heading's band, left of its word: whose figures the pages show, the next child's on a touch.
void addChildSwitch(Scene& scene, SceneObject& card, MuestraProgreso& progress) {
    kit::ButtonParts parts =
        kit::button(scene, card, "ButtonNinoProgreso", {-255, SettingsPage::cardSize.y / 2 - 46}, {240, 50},
                    "botones/boton.svg", "", {0.93f, 0.95f, 1, 1});
    NavigationButton::pressable(parts);
    SceneObject& animal = kit::box(scene, parts.face, "Animal", {-88, 0}, {40, 40});
    // The picture and the empty name are placeholders; MuestraProgreso gets Refs to both, and to
    // the button itself, to show the child whose figures are on the pages.
    progress.animalNino = kit::picture(animal, "ninos/gato.svg");
    progress.animalNino->setRaycastTarget(false);
    SceneObject& name = kit::box(scene, parts.face, "Nombre", {22, 0}, {170, 40});
    progress.nombreNino = kit::label(scene, name, "", 22);
    progress.nombreNino->setRaycastTarget(false);
    kit::fingerSized(parts.object); // drawn to the heading's band, touched by a whole fingertip
    progress.botonNino = parts.object;
    parts.button.addListener(Ref<MuestraProgreso>(progress), &MuestraProgreso::OtroNino);
}

void addSummary(Scene& scene, const SteppedStrip::Parts& strip, int step, const BibliotecaDeContenido& course,
                MuestraProgreso& progress) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaProgreso", step, "Progreso");
    // In the heading's band, right of its word.
    SceneObject& date =
        kit::box(scene, card, "UltimoJuego", {255, SettingsPage::cardSize.y / 2 - 46}, {250, 40});
    Text& last = kit::label(scene, date, "", 22, kit::colors::paper, Style::Normal);
    last.setRaycastTarget(false);
    progress.ultimoJuego = last;
    addChildSwitch(scene, card, progress);
    addFigures(scene, card, progress);
    int i = 0;
    for (const Planeta& planet : course.planetas()) {
        // Two columns of four planets: the fifth, i = 4, starts the right column at y = -20. The
        // grid has room for eight; a ninth would fall on the fifth.
        const float x = i < 4 ? -195.0f : 195.0f;
        const float y = -20.0f - rowStep * static_cast<float>(i % 4);
        // The name ends 55 left of x, just where its bar begins: for x = -195 both meet at -250.
        text(scene, card, "Planeta " + planet.nombre(), {x - 120, y}, {130, 40}, planet.nombre(), 22);
        progress.planetas.push_back(bar(scene, card, "BarraPlaneta " + planet.nombre(), {x + 45, y}, 150));
        ++i;
    }
}

void addPlanet(Scene& scene, const SteppedStrip::Parts& strip, int step, const Planeta& planet,
               MuestraProgreso& progress) {
    SceneObject& card = SettingsPage::build(scene, strip, "PaginaProgreso " + planet.nombre(), step,
                                            "Progreso: " + planet.nombre());
    const std::array<const char*, 4> tests{"Escuchar", "Ordenar", "Escribir", "Total"};
    // Columns stand at -90, 45, 180 and 315. A bar of width 70 with its figure takes 125 of the
    // 135 between them.
    const auto column = [](std::size_t t) { return -90.0f + 135.0f * static_cast<float>(t); };
    for (std::size_t t = 0; t < tests.size(); ++t)
        text(scene, card, std::string("Prueba ") + tests[t], {column(t), 115}, {130, 36}, tests[t], 22);
    float y = 65;
    for (const Leccion& lesson : planet.lecciones()) {
        const std::string row = lesson.clave();
        text(scene, card, "Leccion " + row, {-275, y}, {200, 40}, lesson.titulo(), 22);
        for (std::size_t t = 0; t < tests.size(); ++t) {
            // Index 2 is "Escribir" in the list of tests above; moving that entry means changing
            // this number too.
            if (t == 2 && !lesson.tieneEscribir()) {
                // Kept in the list, so that the lessons' bars stay four apiece.
                progress.lecciones.push_back({{},
                                              Ref<Text>(text(scene, card, row + " sin escribir",
                                                             {column(t), y}, {130, 40}, "—", 22))});
                continue;
            }
            // Every planet page appends to this one list, so lesson n of the first planet has its
            // test t at 4n + t: the third lesson's total is entry 11.
            progress.lecciones.push_back(bar(scene, card, row + " " + tests[t], {column(t), y}, 70));
        }
        y -= rowStep;
    }
}

} // namespace

// PadresScene also uses this count to place the children's page after the last planet, so it must
// match the number of pages that build() makes.
int ProgresoPage::planetPages(const BibliotecaDeContenido& course) {
    return static_cast<int>(course.planetas().size());
}

void ProgresoPage::build(Scene& scene, const SteppedStrip::Parts& strip, int summary, int firstPlanet,
                         const BibliotecaDeContenido& course) {
    // Sits on the strip's view and not on a card, since it serves the summary and all the planet
    // pages.
    auto& progress = strip.view.addComponent<MuestraProgreso>();
    // Only the address is kept, so the course must outlive this component.
    progress.curso = &course;
    addSummary(scene, strip, summary, course, progress);
    // Planets take consecutive steps: with firstPlanet = 9 and three planets they fill 9, 10 and
    // 11.
    int step = firstPlanet;
    for (const Planeta& planet : course.planetas())
        addPlanet(scene, strip, step++, planet, progress);
}
