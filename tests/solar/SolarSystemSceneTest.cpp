/*
 * Runs the app's real solar system scene, registered from the catalogue, instead of a hand-built
 * one. Tests write preferences first, then start the scene, because the scene takes its step,
 * background and progress from them. They tap objects found by path and follow the load into a
 * planet's menu, where the stored step and the strip's own counter are read back. Several end by
 * checking that nothing was logged as an error.
 */
#include "Scenes/Planetas/PlanetNames.h"
#include "Scenes/SceneCatalog.h"
#include "Scenes/SistemaSolar/SistemaSolarScene.h"
#include "Scripts/AprenderALeer/BuscadorDeLecciones/BuscadorDeLeciones.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/LoggedErrors.h"

#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

// The app's solar system over a fresh run, its menus opening at their stored steps.
class SolarSystemScene : public ShellTest {
  protected:
    SolarSystemScene() {
        SceneCatalog::addAll(test.engine().sceneLoader());
        // At 0 the menus would open on their first step whatever was stored. The test of the
        // guided help puts it back to 0 before calling open().
        SO::SetInt(key(CG::AyudaMenuPlanetaNeptuno.nombre), 1);
    }

    void open() {
        test.engine().startWith(SistemaSolarScene::name);
        test.seconds(1); // the overlay gives the buttons back after the load
    }

    // Throws with the path in the message, so a missing or inactive object ends the test there
    // instead of a null pointer being used further on.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }

    const Planeta& planet(std::size_t index) const { return SceneCatalog::course().planetas().at(index); }
    // Looks the planet up afresh at each call, so it still works after the scene has been started
    // again.
    Vec3 orbiting() { return object("PlanetaOrbita (3)").transform().position(); }
};

TEST_F(SolarSystemScene, TheSmallPlanetsCircleTheSunUnlessTheBackgroundIsStill) {
    // The moving case has to run first: the "Static" preference is stored in the second turn and
    // would hold for later ones.
    for (bool still : {false, true}) {
        SCOPED_TRACE(still ? "still" : "moving");
        if (still) SO::SetString(key(CG::DynamicStaticBackground.nombre), "Static");
        open();
        const Vec3 before = orbiting();
        test.seconds(0.5);
        EXPECT_EQ(orbiting() == before, still);
        EXPECT_EQ(loggedErrors(test.platform().log()), 0);
    }
}

TEST_F(SolarSystemScene, APlanetsBarShowsItsProgressWithinASecond) {
    const Planeta& neptune = planet(0);
    // Fills all three parts of each Neptune lesson before the scene starts, so the planet's total
    // is complete and the bar must end at 1.
    for (const Leccion& lesson : neptune.lecciones())
        for (const char* part : {"Listen", "Order", "Write"})
            SO::SetInt("Progress" + lesson.clave() + part, 100);
    test.engine().startWith(SistemaSolarScene::name);
    // Slightly over the second the bar is allowed. open() is not used here, as it would stop at
    // exactly one second.
    test.seconds(1.02);
    EXPECT_FLOAT_EQ(object("PlanetaNeptuno/BarraPlaneta/Relleno").getComponent<Image>()->fillAmount(), 1);
}

TEST_F(SolarSystemScene, APlanetsListLocksTheStripAndItsRowOpensThePlanetsMenuAtThatLesson) {
    // Opens the strip at Urano, planet 1, so that its list button can be tapped.
    SO::SetInt(SistemaSolarScene::stepKey, 1);
    open();
    const Planeta& urano = planet(1);
    const std::string name = PlanetNames::shortName(urano);
    tap(object("ButtonListaLecciones" + name));
    test.seconds(0.5);
    SceneObject& panel = object("ListaLecciones" + name);
    EXPECT_EQ(panel.transform().localScale().x, 1);
    SceneObject& strip = object("ScrollSistemaSolar");
    EXPECT_FALSE(strip.getComponent<ScrollView>()->enabled());
    EXPECT_FALSE(strip.getComponent<MoveNivelesLeccionesDelPlaneta>()->enabled());

    // Rows are numbered from 1 and steps from 0, so row 4 must store step 3.
    tap(object("ListaLecciones" + name + "/FilaLeccion (4)"));
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), urano.escena());
    EXPECT_EQ(SO::GetInt(PlanetNames::stepKey(urano)), 3);
    EXPECT_EQ(object("ScrollMenuLecciones").getComponent<MoveNivelesLeccionesDelPlaneta>()->contadorPasos, 3);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// Before the Neptune menu's tutorial has begun the menus open on their first step,
// but not on a lesson chosen by name; and the planet's way back is the solar system.
TEST_F(SolarSystemScene, AChosenLessonOpensOnItselfBeforeTheGuidedHelpAndBackReturnsToTheSolarSystem) {
    SO::SetInt(key(CG::AyudaMenuPlanetaNeptuno.nombre), 0);
    SO::SetInt(SistemaSolarScene::stepKey, 1);
    open();
    const Planeta& urano = planet(1);
    const std::string name = PlanetNames::shortName(urano);
    tap(object("ButtonListaLecciones" + name));
    test.seconds(0.5);
    tap(object("ListaLecciones" + name + "/FilaLeccion (4)"));
    test.seconds(2.1);
    ASSERT_EQ(test.engine().activeSceneName(), urano.escena());
    EXPECT_EQ(object("ScrollMenuLecciones").getComponent<MoveNivelesLeccionesDelPlaneta>()->contadorPasos, 3);

    // The same wait as in open(): the back button does not answer until the overlay has gone.
    test.seconds(1);
    tap(object("ButtonAtras"));
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), SistemaSolarScene::name);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

TEST_F(SolarSystemScene, TheFinderListsEveryLessonAndItsEntriesOpenTheirPlanetsMenu) {
    open();
    SceneObject& panel = object("PanelBuscador");
    // The 300 on either side reaches from the panel's centre to its edges, and 1280 is the
    // screen's width. Closed, the left edge lies beyond the screen; open, the right edge lies
    // within it.
    EXPECT_GT(centreOf(panel).x - 300, 1280) << "hidden past the right edge";
    tap(object("ButtonBuscadorLecciones"));
    test.seconds(0.6);
    EXPECT_LT(centreOf(panel).x + 300, 1280);

    // Counts the lessons from the course itself, so adding one needs no change here. With entries
    // numbered from 1, the last number must exist and the next must not.
    int lessons = 0;
    for (const Planeta& p : SceneCatalog::course().planetas())
        lessons += static_cast<int>(p.lecciones().size());
    EXPECT_NE(test.engine().find("EntradaBuscador (" + std::to_string(lessons) + ")"), nullptr);
    EXPECT_EQ(test.engine().find("EntradaBuscador (" + std::to_string(lessons + 1) + ")"), nullptr);
    // The entry in the list's middle shows its initial: the vowels, m, then p.
    EXPECT_EQ(object("LetraInicial").getComponent<Text>()->text(), "P");

    // Entry 3 belongs to the first planet and maps to step 2, one less as with the rows.
    tap(object("EntradaBuscador (3)"));
    test.seconds(2.1);
    EXPECT_EQ(test.engine().activeSceneName(), planet(0).escena());
    EXPECT_EQ(SO::GetInt(PlanetNames::stepKey(planet(0))), 2);
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

} // namespace
