/*
 * Turns each lesson of the course into a scene of its own, built when the loader asks for it. The
 * three tests share one canvas and one parrot, and each has its group and its finish screen.
 * Groups and screens are built first and joined afterwards, because the screens must be drawn on
 * top and so don't exist yet when the groups are made. InterruptorDECamaras receives the three
 * groups and the three screens together.
 */
#include "Scenes/Leccion/LeccionScene.h"

#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/OptionsMenu.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Leccion/FinishScreen.h"
#include "Scenes/Leccion/LessonLayout.h"
#include "Scenes/Leccion/ListenGroup.h"
#include "Scenes/Leccion/OrderGroup.h"
#include "Scenes/Leccion/WriteGroup.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/InterruptorDECamaras.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/SonidosDeRespuesta.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/core/SceneLoader.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/TextCase.h"
#include "platform/ui/Image.h"

#include <string_view>

using namespace perico;

namespace {

// "Nivel Jupiter" shows planetas/jupiter.svg.
std::string planetPicture(const Planeta& planet) {
    constexpr std::string_view prefix = "Nivel ";
    // The view copies nothing, and dropping the prefix moves just its start, so the planet's own
    // name stays whole. "Nivel Jupiter" loses six characters and becomes "jupiter"; a name without
    // the prefix is used in full.
    std::string_view name = planet.escena();
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    return "planetas/" + TextCase::lower(name) + ".svg";
}

// Serves once for the test groups and once for their finish screens. The members have the same
// type, so a swapped pair in a braced list compiles without complaint: keep the order listen,
// order, write.
struct Tests {
    SceneObject& listen;
    SceneObject& order;
    SceneObject& write;
};

void addSwitch(Scene& scene, const Tests& groups, const Tests& screens) {
    auto& choice = scene.createObject("InterruptorDECamaras").addComponent<InterruptorDECamaras>();
    choice.ObjetosConoce = groups.listen;
    choice.ObjetosAprende = groups.order;
    choice.ObjetosEscribe = groups.write;
    choice.screenFinishEscuchar = screens.listen;
    choice.screenFinishOrdenar = screens.order;
    choice.screenFinishEscribir = screens.write;
}

// The sounds that answer every drop and touch of the tests.
void addFeedback(Scene& scene) {
    SceneObject& holder = scene.createObject("SonidosDeRespuesta");
    holder.addComponent<AudioPlayer>();
    auto& feedback = holder.addComponent<SonidosDeRespuesta>();
    feedback.error = Sounds::effect("error");
    feedback.colocada = Sounds::effect("toque");
}

} // namespace

// The stored builders hold course, planet and lesson by reference and run later. The course must
// therefore outlive the loader's use of them, and its planets and lessons must stay where they
// are.
void LeccionScene::addTo(SceneLoader& loader, const BibliotecaDeContenido& course) {
    for (const Planeta& planet : course.planetas())
        for (const Leccion& lesson : planet.lecciones())
            loader.add(lesson.escena(),
                       [&course, &planet, &lesson](Scene& scene) { build(scene, course, planet, lesson); });
}

// Drawn in the order built: the parrot on its planet, the tests, the ways out, the finish screens on top.
void LeccionScene::build(Scene& scene, const BibliotecaDeContenido& course, const Planeta& planet,
                         const Leccion& lesson) {
    SceneObject& canvas = SceneFrame::build(scene, course, "CanvasLeccion").canvas;
    SceneObject& ground = kit::box(scene, canvas, "PlanetaLeccion", lessonLayout::planet,
                                   {lessonLayout::planetSize, lessonLayout::planetSize});
    kit::picture(ground, planetPicture(planet)).setRaycastTarget(false);
    // Built before the groups, because each of them takes the parrot as an argument.
    SceneObject& parrot =
        PericoFigure::build(scene, canvas, "Perico", lessonLayout::parrot, lessonLayout::parrotHeight);
    ListenGroup::Parts listen = ListenGroup::build(scene, canvas, lesson, parrot);
    OrderGroup::Parts order = OrderGroup::build(scene, canvas, lesson, parrot);
    WriteGroup::Parts write = WriteGroup::build(scene, canvas, lesson, parrot);

    // The planet's own scene is the lesson menu: the corner button, the options menu and the
    // finish screens are all given this name.
    const std::string& menu = planet.escena();
    NavigationButton::back(scene, canvas, false).level = menu; // the back key opens the options menu
    SceneObject& settings = OptionsMenu::build(scene, canvas, menu, planetPicture(planet));

    // A braced list is evaluated from left to right, so the screens are made in this order. The
    // writing test's screen has a different parent, supplied by WriteGroup, while the other two
    // sit directly on the canvas.
    const Tests screens{FinishScreen::build(scene, canvas, FinishScreen::Test::Listen, lesson, menu),
                        FinishScreen::build(scene, canvas, FinishScreen::Test::Order, lesson, menu),
                        FinishScreen::build(scene, WriteGroup::finishScreenParent(scene, canvas),
                                            FinishScreen::Test::Write, lesson, menu)};
    // From here on the tests learn of the settings button and their finish screens. This has to
    // follow the building of both.
    listen.test.pantallaTerminaPrueba = screens.listen;
    listen.test.BotonAjustes = settings;
    order.question.PantallaTerminoTestAprende = screens.order;
    order.question.BotonAjustePalnetAprende = settings;
    write.connect(settings, screens.write);
    addSwitch(scene, {listen.group, order.group, write.group}, screens);
    addFeedback(scene);
    // Compares scene names, so the tutorial is added to a single lesson. It comes last, when the
    // objects of the scene are in place.
    if (lesson.escena() == SceneTutorials::firstLessonScene) SceneTutorials::firstLesson(scene);
}
