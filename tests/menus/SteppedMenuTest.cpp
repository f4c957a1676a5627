/*
 * Checks how a stepped lesson menu chooses, reaches, stores and sounds a step. Gestures are played
 * through SteppedMenu, and then the menu's fields, the strip's position, the saved step and the
 * class-wide lesson fields are compared. Steps lie at 0, -810, -1620 and -2430, so moving left
 * leads to later steps. Tables of cases open a fresh menu for each case, which keeps one gesture
 * from affecting the next. The last two tests add the solar-system container, with its wider steps
 * and sliding planets.
 */
#include "tests/menus/SteppedMenu.h"
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace perico;
using test::SteppedMenu;
using Moves = std::function<void(SteppedMenu&)>;

namespace {

// A step outside the four makes at() throw, so a wrong case fails instead of reading past the
// table.
float stepX(int step) {
    return SteppedMenu::pasos.at(static_cast<std::size_t>(step));
}

// The menu has come to rest on `step`: chosen, stored, and exactly in its place.
void expectAtRestOn(const SteppedMenu& m, int step) {
    EXPECT_EQ(m.menu->contadorPasos, step);
    EXPECT_EQ(SaveOpenPlayerData::GetInt(SteppedMenu::clave), step);
    // The comparison is exact: easing has to finish on the step's own value, not merely near it.
    EXPECT_EQ(m.x(), stepX(step));
    EXPECT_FALSE(m.menu->animar);
    EXPECT_FALSE(m.menu->moviendoMenu);
    EXPECT_EQ(MueveSilabasDelNivel::numeroDeLeccionEnElMenu, step);
}

} // namespace

// The pairs 134 and 136 stand on both sides of the limit, in both directions. One drag changes the
// step by one at most: 1000 to the right from step 2 goes from -1620 to -620, which is 190 beyond
// step 1, and still ends on step 1. Beyond the first and last steps the strip comes back.
TEST(SteppedMenu, ASlowDragStepsOnceItIsMoreThan135UnitsPastTheStep) {
    struct Case {
        int from;
        float distance; // negative is to the left, toward later steps
        int to;
    };
    for (const Case& c :
         {Case{0, -134, 0}, Case{0, -136, 1}, Case{0, -700, 1}, Case{2, -1700, 3}, Case{1, 134, 1},
          Case{1, 136, 0}, Case{2, 1000, 1}, Case{0, 300, 0}, Case{3, -300, 3}}) {
        SCOPED_TRACE("from step " + std::to_string(c.from) + " over " + std::to_string(c.distance));
        SteppedMenu m(SteppedMenu::enPaso(c.from));
        m.press();
        m.dragSlowly(c.distance);
        m.release();
        m.settle();
        expectAtRestOn(m, c.to);
    }
}

// These drags mostly stay far below 135 units, so a change of step comes from the speed at
// release. Three frames of 6 units cover only 18 units and step, while four frames of 4 units do
// not.
TEST(SteppedMenu, AFlickStepsOnceWhateverTheDistance) {
    struct Case {
        const char* what;
        int from;
        Moves moves;
        int to;
    };
    const Case cases[] = {
        {"a quick short flick forward", 0,
         [](SteppedMenu& m) {
             m.move({{-6}, {-6}, {-6}});
         },
         1},
        {"the finger rested before lifting", 0,
         [](SteppedMenu& m) {
             // The same moves as the case before, but ten still frames leave no speed at the
             // release.
             m.move({{-6}, {-6}, {-6}});
             m.wait(10);
         },
         0},
        {"too slow to be a flick", 0,
         [](SteppedMenu& m) {
             m.move({{-4}, {-4}, {-4}, {-4}});
         },
         0},
        {"the last frame's moves add up", 0,
         [](SteppedMenu& m) {
             // Neither move of 3 units would do alone; the frame's total of 6 is what counts.
             m.move({{-6}, {-6}, {-3, -3}});
         },
         1},
        {"a flick back", 2,
         [](SteppedMenu& m) {
             m.move({{6}, {6}, {6}});
         },
         1},
        {"no step before the first", 0,
         [](SteppedMenu& m) {
             m.move({{6}, {6}, {6}});
         },
         0},
        {"no step after the last", 3,
         [](SteppedMenu& m) {
             m.move({{-6}, {-6}, {-6}});
         },
         3},
        {"a flick the way the drag already stepped adds nothing", 0,
         [](SteppedMenu& m) {
             // Eight moves of 20 make 160 units, past the 135, so the drag has stepped before the
             // release. Counting the flick as well would end on step 2.
             m.move({{-20}, {-20}, {-20}, {-20}, {-20}, {-20}, {-20}, {-20}});
         },
         1},
        {"a drag that stepped forward then back ends where it began", 0,
         [](SteppedMenu& m) {
             // The first drag reaches -140 and chooses step 1. The two moves back leave the strip
             // at -128, within 135 units of step 0 again, with the last motion to the right.
             m.dragSlowly(-140);
             m.move({{6}, {6}});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteppedMenu m(SteppedMenu::enPaso(c.from));
        m.press();
        c.moves(m);
        m.release();
        m.settle();
        expectAtRestOn(m, c.to);
    }
}

// The time is the distance left times the duration, divided by 800, or by 200 when the first
// result is at most 0.25. A drag of -136 leaves 810 - 136 = 674 units and gives 0.8425. A drag of
// -100 goes back 100 units: 100 / 800 is 0.125, so 100 / 200 = 0.5 is used.
TEST(SteppedMenu, TheStripEasesToTheStepInATimeThatFollowsTheDistance) {
    struct Case {
        float drag;
        float duracion;
        float curveTime; // curve units, three a second
    };
    // 674 units to go: 674 / 800. A short move (t within 0.25) is measured by 200 instead.
    for (const Case& c : {Case{-136, 1, 674.0f / 800}, Case{-136, 1.5f, 674.0f * 1.5f / 800},
                          Case{-100, 1, 100.0f / 200}, Case{50, 1, 50.0f / 200}, Case{-20, 2, 40.0f / 200}}) {
        SCOPED_TRACE("drag " + std::to_string(c.drag) + ", duration " + std::to_string(c.duracion));
        SteppedMenu::Setup setup;
        setup.duracion = c.duracion;
        SteppedMenu m(setup);
        m.press();
        m.dragSlowly(c.drag);
        const int target = c.drag < -135 ? 1 : 0;
        // Read before the release, because the frame that release runs already moves the strip.
        const float released = m.x();
        m.release();
        EXPECT_NEAR(m.menu->duracionDeAnimacionPorDistancia, c.curveTime, 1e-5);
        // The first eased frame has already run; stop two frames short of the end.
        const int frames = static_cast<int>(std::ceil(c.curveTime / 0.05f));
        m.wait(frames - 3);
        EXPECT_TRUE(m.menu->animar);
        EXPECT_NE(m.x(), stepX(target));
        EXPECT_LT(std::abs(m.x() - stepX(target)), std::abs(released - stepX(target)));
        m.wait(3);
        EXPECT_FALSE(m.menu->animar);
        EXPECT_EQ(m.x(), stepX(target));
    }
}

// The view glides on after a release; on a stepped menu only the easing places the strip.
TEST(SteppedMenu, ReleasedOnItsStepWhileStillMovingTheStripStaysThere) {
    SteppedMenu m;
    m.press();
    // The moves add up to 0, so the strip lies exactly on step 0 but still has speed. At 4 units a
    // frame, that speed is too low for a flick.
    m.move({{12}, {-4}, {-4}, {-4}});
    ASSERT_EQ(m.x(), stepX(0));
    m.release();
    m.settle();
    expectAtRestOn(m, 0);
}

// From -200 the strip has 610 units to go, about 16 frames of easing, so it is still under way
// four frames after the release. The finger stays down to the end of the test, and the strip must
// then stay where the finger holds it.
TEST(SteppedMenu, ANewDragStopsTheEasingAtOnce) {
    SteppedMenu m;
    m.press();
    m.dragSlowly(-200);
    m.release();
    m.wait(3);
    ASSERT_TRUE(m.menu->animar);
    m.press();
    m.move({{-6}, {-6}});
    EXPECT_FALSE(m.menu->animar);
    const float held = m.x();
    m.wait(5);
    EXPECT_EQ(m.x(), held);
}

// A stored step counts only when the help value is not 0: 2 with help 0 opens on step 0, while
// help 1 and 4 both open on step 2. Stored values of 7 and -4 are held to 3 and 0.
TEST(SteppedMenu, OpensOnTheStoredStepOnceTheGuidedHelpHasBegun) {
    struct Case {
        std::optional<int> stored;
        int help;
        int opensOn;
    };
    // A stored step the menu does not have is held to its first or last step.
    for (const Case& c : {Case{2, 1, 2}, Case{2, 4, 2}, Case{2, 0, 0}, Case{std::nullopt, 1, 0},
                          Case{7, 1, 3}, Case{-4, 1, 0}}) {
        SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : std::string("nothing")) + ", help " +
                     std::to_string(c.help));
        SteppedMenu m({c.stored, c.help});
        EXPECT_EQ(m.menu->contadorPasos, c.opensOn);
        EXPECT_EQ(m.x(), stepX(c.opensOn));
        EXPECT_EQ(MueveSilabasDelNivel::numeroDeLeccionEnElMenu, c.opensOn);
        // The strip has to be in place from the start and remain there, with no easing in from the
        // first step.
        m.wait(5);
        EXPECT_EQ(m.x(), stepX(c.opensOn));
    }
}

TEST(SteppedMenu, TheStepReachedIsStoredForTheNextVisit) {
    auto secondVisit = [](test::TestEngine& test) {
        test.engine().loadScene("Nivel Neptuno");
        test.frames(1);
    };
    // This setup also stores a help value of 1, without which the second visit would ignore the
    // stored step.
    SteppedMenu m(SteppedMenu::enPaso(0));
    m.press();
    m.dragSlowly(-300);
    m.release();
    m.settle();
    secondVisit(m.test);
    // The component is looked up afresh, so the checks read the menu of the scene just loaded.
    const auto* reopened =
        m.test.engine().find("ScrollMenuLecciones")->getComponent<MoveNivelesLeccionesDelPlaneta>();
    EXPECT_EQ(reopened->contadorPasos, 1);
    EXPECT_EQ(m.test.engine().find("ScrollMenuLecciones/Content")->rect().anchoredPosition().x, stepX(1));
}

TEST(SteppedMenu, TheStepSoundTakesTheSharedEffectsVolume) {
    // The shared volume is set before the menu is made, since the menu takes it over while
    // opening.
    mensajesParaMostrarAlCargarEscena::volumenEfectosDeSonidoBotonesYScrolls = 0.45f;
    SteppedMenu m;
    EXPECT_FLOAT_EQ(m.sound->volume(), 0.45f);
}

// The sound depends on the step at the release, not on steps passed during the drag. Going to -140
// and back by 10 ends at -130, inside the 135 units of step 0, so nothing is heard.
TEST(SteppedMenu, TheStepSoundPlaysWhenADragEndsOnAnotherStep) {
    struct Case {
        const char* what;
        Moves moves;
        bool sounds;
    };
    const Case cases[] = {
        {"a slow drag one step on", [](SteppedMenu& m) { m.dragSlowly(-200); }, true},
        {"a flick",
         [](SteppedMenu& m) {
             m.move({{-6}, {-6}, {-6}});
         },
         true},
        {"a drag that comes back short of the step", [](SteppedMenu& m) { m.dragSlowly(-100); }, false},
        {"one step forward and one back",
         [](SteppedMenu& m) {
             m.dragSlowly(-140);
             m.dragSlowly(10);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteppedMenu m;
        m.press();
        c.moves(m);
        EXPECT_FALSE(m.sound->isPlaying());
        m.release();
        EXPECT_EQ(m.sound->isPlaying(), c.sounds);
        // The permission is cleared whether or not the sound played, so it cannot carry over to a
        // later drag.
        EXPECT_FALSE(m.menu->permiteReproducirSonidoMoveMenu);
    }
}

// One frame is enough here: the wheel neither changes the step nor starts an easing that has to be
// waited for.
TEST(SteppedMenu, TheWheelPutsTheStripBackOnItsStep) {
    SteppedMenu m(SteppedMenu::enPaso(1));
    m.ui().scroll({640, 360}, {0, -3});
    m.wait(1);
    EXPECT_EQ(m.x(), stepX(1));
    EXPECT_EQ(m.menu->contadorPasos, 1);
}

// The chosen step changes during the drag, as soon as the strip passes the limit, while the
// class-wide lesson number waits for the release. The bar and the hold on the syllables follow the
// finger.
TEST(SteppedMenu, WhileDraggedTheBarShowsAndTheSyllablesHold) {
    SteppedMenu m;
    m.press();
    m.dragSlowly(-200);
    EXPECT_TRUE(m.bar->getBool("ApareceBarraScroll"));
    EXPECT_TRUE(m.menu->moviendoMenu);
    EXPECT_TRUE(MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones);
    // The floating syllables follow the new lesson only once the finger lifts.
    EXPECT_EQ(m.menu->contadorPasos, 1);
    EXPECT_EQ(MueveSilabasDelNivel::numeroDeLeccionEnElMenu, 0);
    m.release();
    EXPECT_FALSE(m.bar->getBool("ApareceBarraScroll"));
    EXPECT_FALSE(MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones);
    EXPECT_EQ(MueveSilabasDelNivel::numeroDeLeccionEnElMenu, 1);
}

TEST(SteppedMenu, ADragCutShortBySwitchingTheMenuOffReleasesTheSyllables) {
    SteppedMenu m;
    m.press();
    m.dragSlowly(-60);
    ASSERT_TRUE(MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones);
    // The finger is never lifted, so switching off is the only chance to clear the flag. Being
    // class-wide, it would otherwise stay set after this menu.
    m.menu->setEnabled(false);
    EXPECT_FALSE(MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones);
    EXPECT_FALSE(m.menu->moviendoMenu);
}

// Widening needs both a height difference and the container. Each of the four steps grows by twice
// the difference: 810 + 2 * 10 = 830.
TEST(SolarSystemMenu, OnAShortScreenTheStripWidensAndItsStepsSpreadEvenly) {
    struct Case {
        const char* what;
        float diferencia;
        bool contenedor;
        float width;
        std::vector<float> steps;
    };
    const float widened = SteppedMenu::anchoTira + 10 * 2 * 4; // 3320: a step every 830
    const Case cases[] = {
        {"a short screen", 10, true, widened, {0, -830, -1660, -2490}},
        {"a screen of the layout's height", 0, true, SteppedMenu::anchoTira, SteppedMenu::pasos},
        {"a planet menu is never widened", 10, false, SteppedMenu::anchoTira, SteppedMenu::pasos},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteppedMenu::Setup setup;
        setup.diferencia = c.diferencia;
        setup.contenedor = c.contenedor;
        SteppedMenu m(setup);
        EXPECT_FLOAT_EQ(m.strip->size().x, c.width);
        // The sizes must agree before the loop, which reads both lists with one index.
        ASSERT_EQ(m.menu->pasosMoverMenu.size(), c.steps.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_FLOAT_EQ(m.menu->pasosMoverMenu[i], c.steps[i]);
    }
}

// The container's x is the strip's x divided by 120. It opens at -1620 / 120 = -13.5, stands at
// -1470 / 120 = -12.25 after the drag of 150, and rests at -810 / 120 = -6.75 on step 1.
TEST(SolarSystemMenu, ThePlanetsSlideAThirtiethOfTheStripPerStep) {
    SteppedMenu::Setup setup = SteppedMenu::enPaso(2);
    setup.contenedor = true;
    SteppedMenu m(setup);
    auto expectParallax = [&m] {
        const Vec3 at = m.container->transform().position();
        EXPECT_FLOAT_EQ(at.x, m.x() / (4 * 30));
        EXPECT_FLOAT_EQ(at.y, 3);
        EXPECT_FLOAT_EQ(at.z, 2);
    };
    EXPECT_FLOAT_EQ(m.container->transform().position().x, -1620.0f / 120);
    m.press();
    m.dragSlowly(150);
    {
        SCOPED_TRACE("while dragged");
        expectParallax();
    }
    m.release();
    // The strip has 660 units to go, about 17 frames, so five frames after the lift it is still
    // easing.
    m.wait(4);
    {
        SCOPED_TRACE("while easing");
        ASSERT_TRUE(m.menu->animar);
        expectParallax();
    }
    m.settle();
    EXPECT_FLOAT_EQ(m.container->transform().position().x, -810.0f / 120);
}
