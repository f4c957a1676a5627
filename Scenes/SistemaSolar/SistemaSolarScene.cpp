#include "Scenes/SistemaSolar/SistemaSolarScene.h"

#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/ProgressBar.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/SolarOrbits.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Common/SteppedStrip.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SistemaSolar/LessonFinder.h"
#include "Scenes/SistemaSolar/LessonListPanel.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/core/SceneLoader.h"

#include <algorithm>

using namespace perico;

namespace {

// Closer than the lesson cards, so that the next planet peeks in at the side.
constexpr float spacing = 660;
// Planet, name and bar keep within 288 units of the middle, as a 20:9 phone shows them.
constexpr Vec2 slotSize{600, 576};
constexpr Vec2 planetSize{440, 440};

// The sky slides a thirtieth of the strip's way per step (in world units), so over
// the whole strip it moves this far; the sun stands half way, so that its planets
// circle behind every step.
float skyTravel(int steps) {
    return static_cast<float>(steps - 1) * spacing / (static_cast<float>(steps) * 30);
}

SceneObject& addSky(Scene& scene, const BibliotecaDeContenido& course) {
    const auto& planets = course.planetas();
    const float travel = skyTravel(static_cast<int>(planets.size()));
    SceneObject& sky = scene.createObject("ContenedorSistemaSolar");
    StarField::build(scene, sky, {-12, -5.5f, travel + 24, 11}, 170);
    // The course goes from Neptune inwards; the orbits go outwards from Mercury.
    std::vector<std::string> pictures;
    for (auto planet = planets.rbegin(); planet != planets.rend(); ++planet)
        pictures.push_back(PlanetNames::picture(*planet));
    SolarOrbits::build(scene, sky, {travel / 2, 0.3f}, 1, pictures);
    return sky;
}

// The planet's bar shows the average of its lessons, each totalled over the tests it has.
void addProgress(Scene& scene, SceneObject& slot, const Planeta& planet) {
    ProgressBar::Parts bar = ProgressBar::build(scene, slot, "BarraPlaneta", {28, -242}, {260, 34},
                                                {"premios/estrella.svg", kit::colors::sun, {1, 1, 1, 0.3f}});
    auto& progress = bar.bar.addComponent<MuestraAprendizajeYhabilitaNuevosNiveles>();
    const auto& lessons = planet.lecciones();
    for (const Leccion& lesson : lessons) {
        progress.clavesLeccionesDelPlaneta.push_back(lesson.clave());
        if (!lesson.tieneEscribir()) progress.clavesLeccionesSinEscribir.push_back(lesson.clave());
    }
    progress.numeroDePruebasEnElPlaneta = static_cast<int>(lessons.size());
    progress.indicadorAprendizajeDeColor = {Ref<SceneObject>(bar.fill)};
}

MostrasListaDeLeccionesEnCadaPlaneta& addPlanet(Scene& scene, const SteppedStrip::Parts& strip,
                                                const Planeta& planet, int step) {
    const std::string shortName = PlanetNames::shortName(planet);
    SceneObject& slot = SteppedStrip::slot(scene, strip, "Planeta" + shortName, step, slotSize);
    // A short screen shrinks the planet, its name, bar and book together.
    FittedBoard::card(slot);
    SceneObject& title = kit::box(scene, slot, "NombrePlaneta", {0, -165}, {560, 90});
    kit::label(scene, title, planet.nombre(), 68, kit::colors::sun);

    NavigationButton::Options options;
    options.level = planet.escena();
    options.pushCurrentScene = true;
    NavigationButton::add(scene, slot, "Button" + shortName, {0, 55}, planetSize,
                          PlanetNames::picture(planet), "", options);
    addProgress(scene, slot, planet);
    return LessonListPanel::addButton(scene, slot, planet);
}

} // namespace

void SistemaSolarScene::addTo(SceneLoader& loader, const BibliotecaDeContenido& course) {
    loader.add(name, [&course](Scene& scene) { build(scene, course); });
}

void SistemaSolarScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasSistemaSolar");
    const auto& planets = course.planetas();
    const int steps = static_cast<int>(planets.size());
    SceneObject& sky = addSky(scene, course);

    SteppedStrip::Parts strip =
        SteppedStrip::build(scene, frame.canvas, "ScrollSistemaSolar", steps, stepKey, spacing);
    strip.mover.contenedorObjetosSistemaSolar = sky;
    std::vector<MostrasListaDeLeccionesEnCadaPlaneta*> lists;
    for (int i = 0; i < steps; ++i)
        lists.push_back(&addPlanet(scene, strip, planets[static_cast<std::size_t>(i)], i));
    // The panels come after every planet, so that each is drawn over its neighbours.
    for (int i = 0; i < steps; ++i)
        LessonListPanel::addPanel(scene, strip, planets[static_cast<std::size_t>(i)], i,
                                  *lists[static_cast<std::size_t>(i)]);
    NavigationButton::back(scene, frame.canvas);
    LessonFinder::build(scene, frame.canvas, course);
    SceneTutorials::solarSystem(scene);
}
