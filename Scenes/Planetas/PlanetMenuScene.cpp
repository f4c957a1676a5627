/*
 * Registers a menu scene for each planet and builds it when the loader asks for it. The build goes
 * from back to front: frame and star field, then the strip with one entry per lesson, then the
 * title, the tilt hint and the back button on the canvas itself, where they stay put while the
 * strip moves.
 */
#include "Scenes/Planetas/PlanetMenuScene.h"

#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Common/SteppedStrip.h"
#include "Scenes/Planetas/LessonEntry.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/AvisoInclinacionConRaton.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// Icon and name are placed from the card's middle: the icon spans -234 to -146 and the name box
// -140 to 240, so a wider icon would run into the text.
void addTitle(Scene& scene, SceneObject& canvas, const Planeta& planet) {
    SceneObject& title = kit::pinned(scene, canvas, "TituloPlaneta", {0.5f, 1}, {0, -66}, {640, 96});
    // On a dark card of its own: on a short screen the title stands over the lessons' white cards.
    kit::card(title, kit::colors::night).setRaycastTarget(false);
    SceneObject& icon = kit::box(scene, title, "IconoPlaneta", {-190, 0}, {88, 88});
    kit::picture(icon, PlanetNames::picture(planet)).setRaycastTarget(false);
    SceneObject& name = kit::box(scene, title, "NombrePlaneta", {50, 0}, {380, 96});
    kit::label(scene, name, planet.nombre(), 66, kit::colors::sun).setAlignment(Text::Alignment::MiddleLeft);
}

// LessonEntry keeps its cards clear of this strip with roomForHint, so a taller or higher hint
// needs that constant raised too.
void addTiltHint(Scene& scene, SceneObject& canvas) {
    SceneObject& hint = kit::pinned(scene, canvas, "AvisoInclinacion", {0.5f, 0}, {0, 34}, {760, 50});
    kit::panel(hint, kit::colors::shade).setRaycastTarget(false);
    kit::label(scene, hint, "Mueve el ratón o usa las flechas para mover las sílabas", 28, kit::colors::paper,
               Text::Style::Normal);
    hint.addComponent<AvisoInclinacionConRaton>();
}

} // namespace

void PlanetMenuScene::addTo(SceneLoader& loader, const BibliotecaDeContenido& course) {
    // The stored builder keeps references to the course and to a planet inside it and runs later,
    // at scene load, so the course must outlive the loader's use of it and its planets must not
    // move.
    for (const Planeta& planet : course.planetas())
        loader.add(planet.escena(), [&course, &planet](Scene& scene) { build(scene, course, planet); });
}

void PlanetMenuScene::build(Scene& scene, const BibliotecaDeContenido& course, const Planeta& planet) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "CanvasMenuLecciones");
    StarField::build(scene, scene.createObject("Cielo"), {-12, -5.5f, 24, 11}, 70);

    const auto& lessons = planet.lecciones();
    SteppedStrip::Parts strip =
        SteppedStrip::build(scene, frame.canvas, "ScrollMenuLecciones", static_cast<int>(lessons.size()),
                            PlanetNames::stepKey(planet));
    // The index is the zero-based step on the strip, from which LessonEntry makes its 1-based
    // place. The previous lesson may be null, and the entry then has no lesson to wait for.
    for (std::size_t i = 0; i < lessons.size(); ++i)
        LessonEntry::build(scene, strip, lessons[i], course.leccionAnterior(lessons[i]), static_cast<int>(i));
    addTitle(scene, frame.canvas, planet);
    addTiltHint(scene, frame.canvas);
    NavigationButton::back(scene, frame.canvas);
    // The planet is recognised by its scene name, not by its displayed name or its position in the
    // course.
    if (planet.escena() == NombresDeEscenas::NivelNeptuno) SceneTutorials::neptuneMenu(scene);
}
