/*
 * Builds one lesson of a planet as a pressable card with a badge, two lines of text and a progress
 * bar. The planet and a zero-based step pick the lesson, and the same step goes to the component
 * that handles the press, so what the row shows and where it leads come from one number. The row
 * object itself carries the button, its sound, the progress component and the press handler; the
 * child boxes are there to be seen. Nothing is kept between calls.
 */
#include "Scenes/SistemaSolar/LessonRow.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/ProgressBar.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/AprenderALeer/BuscadorDeLecciones/CargaScenaElegidaUser.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/Contenido/Planeta.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

const Color barTrack{1, 1, 1, 0.35f};

// A text of the lesson: it takes the chosen letter case.
Text& lessonText(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                 const std::string& text, int fontSize, Color colour) {
    SceneObject& box = kit::box(scene, parent, name, at, size);
    Text& label = kit::label(scene, box, text, fontSize, colour);
    // Left out of touch detection, so that a press on the words goes to the row, which carries the
    // button.
    label.setRaycastTarget(false);
    label.sceneObject().addComponent<cambiaMayusculasMinusculas>();
    return label;
}

void addProgress(Scene& scene, SceneObject& row, const Leccion& lesson) {
    SceneObject& fill = ProgressBar::build(scene, row, "BarraTotal", {136, 0}, {96, 20},
                                           {"premios/estrella.svg", kit::colors::grass, barTrack})
                            .fill;
    auto& progress = row.addComponent<MuestraAprendizajeYhabilitaNuevosNiveles>();
    progress.claveObtieneProgresoLeccion = lesson.clave();
    // The flag follows from the lesson having no writing test; its letters are not looked at.
    progress.sonVocales = !lesson.tieneEscribir();
    // Four indicators are made but just the last is filled, since the row has a single bar. The
    // first three stay as resize leaves them.
    progress.indicadorAprendizajeDeColor.resize(4);
    progress.indicadorAprendizajeDeColor[3] = fill;
}

} // namespace

SceneObject& LessonRow::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                              const Planeta& planet, int step) {
    // A step outside the list throws here, before any object is made; a negative one turns into a
    // huge index and throws too.
    const Leccion& lesson = planet.lecciones().at(static_cast<std::size_t>(step));
    SceneObject& row = kit::box(scene, parent, name, position, size);
    kit::card(row); // the entry colours it
    // With a width of 440 this is -220, so the badge is centred at -172 and the texts at -36. The
    // texts end at 62 and the bar begins at 88.
    const float left = -size.x / 2;

    // The badge's syllable is the row's first text: the finder's detector reads its initial.
    SceneObject& badge = kit::box(scene, row, "Insignia", {left + 48, 0}, {50, 50});
    kit::picture(badge, "formas/circulo.svg").setRaycastTarget(false);
    // The lesson must have at least one syllable, because front() on an empty list is undefined.
    lessonText(scene, badge, "Silaba", {0, 2}, {50, 50}, lesson.silabas().front(), 24, kit::colors::ink);
    // The longest titles ("La g con e y con i") take smaller letters to stay on one line.
    const int titleSize = Utf8::length(lesson.titulo()) > 14 ? 21 : 26;
    // The title quoted above has 18 characters and gets size 21; one of 14 or fewer keeps 26.
    lessonText(scene, row, "TituloLeccion", {left + 184, 12}, {196, 36}, lesson.titulo(), titleSize,
               kit::colors::paper)
        .setAlignment(Text::Alignment::MiddleLeft);
    SceneObject& planetName = kit::box(scene, row, "Planeta", {left + 184, -13}, {196, 26});
    // Made without lessonText, so the planet's name is not given the letter-case component that
    // the lesson's own texts have.
    kit::label(scene, planetName, planet.nombre(), 22, {1, 1, 1, 0.8f}, Text::Style::Normal)
        .setAlignment(Text::Alignment::MiddleLeft);
    planetName.getComponentInChildren<Text>()->setRaycastTarget(false);
    addProgress(scene, row, lesson);

    Button& button = row.addComponent<Button>();
    kit::sound(row, "boton", 0.4f);
    auto& entry = row.addComponent<CargaScenaElegidaUser>();
    entry.nombreEscenaLeccionACargar = planet.escena();
    entry.ClaveParaPosicionarLeccioneEnElMenuDelPlaneta = PlanetNames::stepKey(planet);
    entry.posicionDeLeccioneEnElMenuDelPlaneta = step;
    button.addListener(Ref<CargaScenaElegidaUser>(entry), &CargaScenaElegidaUser::cargarEscenaElegidaPorUser);
    return row;
}
