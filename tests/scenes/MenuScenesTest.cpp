/*
 * Drives the menu scenes through simulated touches and checks the scene reached, the stored step,
 * the back stack and the error log. A test first writes the saved values its scene depends on,
 * then opens the scene, then acts on objects looked up by name while frames or seconds are run.
 * That order matters: the saved step and help state decide where a menu's strip stands when it
 * opens. Parameterised suites repeat one scenario over the scenes, the planets and a few lesson
 * buttons, and single tests cover sliding, widening and the drift of syllables under tilt.
 */
#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/SistemaSolar/SistemaSolarScene.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/input/Input.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/LoggedErrors.h"

#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

// Throws instead of returning null, so a mistyped menu name in a test table ends that test with
// the name in its message.
const Planeta& planetOfMenu(const std::string& menu) {
    const Planeta* planet = SceneCatalog::course().planetaDeEscena(menu);
    if (!planet) throw std::invalid_argument("no planet has the menu " + menu);
    return *planet;
}

// The app's scenes over a fresh run, started in one of them.
class MenuScenes : public ShellTest {
  protected:
    MenuScenes() { SceneCatalog::addAll(test.engine().sceneLoader()); }

    // Menus open on their stored step once the guided help has begun.
    static void storeStep(const std::string& stepKey, int step) {
        // Call this before open(): the step has to be in the saved data when the scene starts. The
        // help value 1 means begun, while the play-through test below writes 2 for done.
        SO::SetInt(stepKey, step);
        SO::SetInt(key(CG::AyudaMenuPlanetaNeptuno.nombre), 1);
    }

    // Runs one frame after the start, so a test finds the scene already built and updated once.
    void open(const std::string& scene) {
        test.engine().startWith(scene);
        test.frames(1);
    }

    // Finds active objects by name or by a path such as "ScrollSistemaSolar/Contenido". A missing
    // one throws with its path, which spares the callers a null check.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }

    // The scenes to go back to, oldest first; an empty list when nothing has been stored.
    static StringArray backStack() { return SO::GetStringArray(key(CG::NameNivelGuardado.nombre), {}); }
    static Vec2 positionOf(const SceneObject& ball) { return ball.rect().anchoredPosition(); }
};

// ---- every menu scene ----

struct MenuScene {
    std::string_view name;
    // Name of the object that carries the scene's MoveNivelesLeccionesDelPlaneta, whose step
    // counter the test reads.
    const char* strip;
};

class EveryMenuScene : public MenuScenes, public ::testing::WithParamInterface<MenuScene> {};

// Two seconds of a child's play: the device tilted, the strip dragged one step on.
TEST_P(EveryMenuScene, BuildsAndPlaysWithoutAnError) {
    // Tutorials done: a menu's tutorial puts its strip back on the first step when it begins.
    SO::SetInt(key(CG::AyudaMenuPlanetaNeptuno.nombre), 2);
    // The tables' tutorial has a key of its own, so finishing the planet menus' help does not
    // cover it.
    SO::SetInt(SceneTutorials::claveMenuTablas, 2);
    open(std::string(GetParam().name));
    auto* input = test.engine().system<Input>();
    input->setTiltSensor(true);
    input->setTilt({0.5f, -0.5f, 0});
    // The finger goes left by 8 in each of 40 frames, from x 900 to 580. Those 320 units must move
    // the strip exactly one step.
    Vec2 finger{900, 360};
    ui().pointerDown(1, finger);
    for (int frame = 0; frame < 40; ++frame) {
        finger.x -= 8;
        ui().pointerMove(1, finger);
        test.frames(1);
    }
    ui().pointerUp(1, finger);
    // With the 40 frames of dragging this makes 120, and gives the strip time to settle before its
    // counter is read.
    test.frames(80);
    // Still in the same scene: the drag must not have counted as a tap on a button under the
    // finger.
    EXPECT_EQ(test.engine().activeSceneName(), GetParam().name);
    EXPECT_EQ(object(GetParam().strip).getComponent<MoveNivelesLeccionesDelPlaneta>()->contadorPasos, 1);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryMenuScene,
                         ::testing::Values(MenuScene{NombresDeEscenas::SistemaSolar, "ScrollSistemaSolar"},
                                           MenuScene{NombresDeEscenas::NivelNeptuno, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelUrano, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelSaturno, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelJupiter, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelMarte, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelTierra, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelVenus, "ScrollMenuLecciones"},
                                           MenuScene{NombresDeEscenas::NivelMercurio,
                                                     "ScrollMenuLecciones"}));

// ---- the solar system ----

class PlanetButtons : public MenuScenes, public ::testing::WithParamInterface<int> {};

TEST_P(PlanetButtons, PushTheSolarSystemAndOpenThePlanetsMenuWhoseBackButtonReturns) {
    const Planeta& planet = SceneCatalog::course().planetas().at(static_cast<std::size_t>(GetParam()));
    // The stored step puts this planet in the middle, where a tap reaches it.
    storeStep(SistemaSolarScene::stepKey, GetParam());
    // Seeded as if the child had come from the welcome screen, so the test can tell a push onto
    // the list from a list written anew.
    SO::SetStringArray(key(CG::NameNivelGuardado.nombre), {"WELCOME"});
    open("SistemaSolar");

    tap(object("Button" + PlanetNames::shortName(planet)));
    // A scene change asked for by a button happens 2 s after the tap; the extra tenth steps past
    // that moment.
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), planet.escena());
    // The scene being left is pushed, not the one being opened. Going back then takes
    // "SistemaSolar" off again and leaves "WELCOME".
    EXPECT_EQ(backStack(), (StringArray{"WELCOME", "SistemaSolar"}));

    test.seconds(1); // the overlay gives the new scene's buttons back half a second after the load
    tap(object("ButtonAtras"));
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), "SistemaSolar");
    EXPECT_EQ(backStack(), (StringArray{"WELCOME"}));
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// The end of the range is excluded, so the indices are 0 to 7; at() would throw if the course had
// fewer planets.
INSTANTIATE_TEST_SUITE_P(EightPlanets, PlanetButtons, ::testing::Range(0, 8));

TEST_F(MenuScenes, OneStepOfTheSolarSystemSlidesTheSkyAThirtiethOfTheWayAndIsStored) {
    open("SistemaSolar");
    SceneObject& sky = object("ContenedorSistemaSolar");
    EXPECT_FLOAT_EQ(sky.transform().position().x, 0);
    Vec2 finger{900, 360};
    ui().pointerDown(1, finger);
    test.frames(1);
    // Thirty moves of 10 take the finger from x 900 to 600. That is less than the 660 of a full
    // step, so the strip has to travel the rest by itself after the release.
    for (int frame = 0; frame < 30; ++frame) {
        finger.x -= 10;
        ui().pointerMove(1, finger);
        test.frames(1);
    }
    test.frames(10); // the finger rests: no flick
    ui().pointerUp(1, finger);
    test.seconds(3);

    const float strip = object("ScrollSistemaSolar/Contenido").rect().anchoredPosition().x;
    EXPECT_FLOAT_EQ(strip, -660);
    // The sky follows the strip at a fixed fraction: -660 / 240 gives -2.75.
    EXPECT_NEAR(sky.transform().position().x, strip / (8 * 30), 1e-4);
    EXPECT_EQ(SO::GetInt(SistemaSolarScene::stepKey), 1);
}

TEST_F(MenuScenes, OnAShortScreenTheWidenedSolarSystemStillCentresEachPlanetOnItsStep) {
    // Has to be stored before the scene opens. The value widens a step on both sides, from 660 to
    // 660 + 2 * 40 = 740, so step 3 rests at -2220 with its planet centred on x 640.
    SO::SetFloat(key(CG::diferenciaParaEscalarContenido.nombre), 40);
    storeStep(SistemaSolarScene::stepKey, 3);
    open("SistemaSolar");
    const Planeta& planet = SceneCatalog::course().planetas().at(3);
    EXPECT_NEAR(centreOf(object("Button" + PlanetNames::shortName(planet))).x, 640, 0.5f);
    EXPECT_FLOAT_EQ(object("ScrollSistemaSolar/Contenido").rect().anchoredPosition().x, -3 * (660 + 2 * 40));
}

// ---- the planet menus ----

struct TestButton {
    const char* menu;
    int lesson;       // its place in the menu, 0-based
    const char* test; // "Escuchar", "Ordenar", "Escribir"
    const char* group;
};

class TestButtons : public MenuScenes, public ::testing::WithParamInterface<TestButton> {};

TEST_P(TestButtons, StoreTheTestGroupAndOpenTheLessonPushingTheMenu) {
    const TestButton& c = GetParam();
    const Planeta& planet = planetOfMenu(c.menu);
    const Leccion& lesson = planet.lecciones().at(static_cast<std::size_t>(c.lesson));
    // The lesson scene itself is not under test here: a bare stand-in records its load.
    test.addScene(lesson.escena(), [](Scene&) {});
    // Opening on the lesson's own step brings its buttons to the middle, where the tap can reach
    // them.
    storeStep(PlanetNames::stepKey(planet), c.lesson);
    SO::SetStringArray(key(CG::NameNivelGuardado.nombre), {"WELCOME", "SistemaSolar"});
    open(c.menu);

    tap(object(std::string("Button") + c.test + lesson.clave()));
    // The destination and the back stack are set at the tap itself, before the load; the test
    // group must still be empty then.
    EXPECT_EQ(Mensajes::nombreDeNivelACargar, lesson.escena());
    EXPECT_EQ(backStack(), (StringArray{"WELCOME", "SistemaSolar", c.menu}));
    // The group is stored just before the load, 2 s later.
    EXPECT_EQ(SO::GetString(key(CG::ObjetosPruebasAprenderLeer.nombre), ""), "");
    test.seconds(2.1);
    EXPECT_EQ(SO::GetString(key(CG::ObjetosPruebasAprenderLeer.nombre), ""), c.group);
    EXPECT_EQ(test.engine().activeSceneName(), lesson.escena());
}

INSTANTIATE_TEST_SUITE_P(Lessons, TestButtons,
                         ::testing::Values(TestButton{"Nivel Neptuno", 1, "Escuchar", "objetosEscuchar"},
                                           TestButton{"Nivel Neptuno", 0, "Ordenar", "objetosOrdenar"},
                                           TestButton{"Nivel Mercurio", 4, "Escribir", "objetosEscribir"},
                                           TestButton{"Nivel Jupiter", 2, "Escuchar", "objetosEscuchar"}));

TEST_F(MenuScenes, TheVowelsHaveNoWriteButton) {
    open("Nivel Neptuno");
    EXPECT_NE(test.engine().find("ButtonOrdenarAEIOU"), nullptr);
    EXPECT_EQ(test.engine().find("ButtonEscribirAEIOU"), nullptr);
    // Shows that the name pattern is right, so the missing vowels' button above is not just a
    // misspelt name.
    EXPECT_NE(test.engine().find("ButtonEscribirMaMeMiMoMu"), nullptr);
}

// The menu on the m lesson with the device tilted to the right.
class TiltedMenu : public MenuScenes {
  protected:
    TiltedMenu() {
        // Steps count from 0 and the entry names from 1: step 1 puts "EntradaLeccion (2)" in the
        // middle and "EntradaLeccion (1)" beside it.
        storeStep(PlanetNames::stepKey(planetOfMenu("Nivel Neptuno")), 1);
        open("Nivel Neptuno");
        auto* input = test.engine().system<Input>();
        input->setTiltSensor(true);
        // Tilted after the opening frame, so the syllables are still at their starting places when
        // a test first reads them.
        input->setTilt({1, 0, 0});
    }
};

TEST_F(TiltedMenu, OnlyTheMiddleLessonsSyllablesDriftVisibly) {
    SceneObject& middle = object("EntradaLeccion (2)/ImageSilabaUno");
    SceneObject& aside = object("EntradaLeccion (1)/ImageSilabaUno");
    const Vec2 middleStart = positionOf(middle), asideStart = positionOf(aside);
    test.seconds(1);
    EXPECT_GT(positionOf(middle).x - middleStart.x, 40);
    EXPECT_NEAR(positionOf(middle).y, middleStart.y, 1);
    EXPECT_NEAR(positionOf(aside).x, asideStart.x, 0.5f);
}

TEST_F(TiltedMenu, TheMiddleCircleSaysTheSyllableThatDriftsIntoIt) {
    // "mi" starts nearest the circle on its left, so it floats in first.
    auto& voice = *object("EntradaLeccion (2)/CirculoMedio").getComponent<AudioPlayer>();
    test.seconds(0.4);
    EXPECT_FALSE(voice.isPlaying());
    test.seconds(0.4);
    // Asserted rather than expected, because the next line dereferences the clip.
    ASSERT_TRUE(voice.clip());
    EXPECT_EQ(voice.clip()->name(), "mi");
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_FALSE(object("EntradaLeccion (1)/CirculoMedio").getComponent<AudioPlayer>()->isPlaying());
}

} // namespace
