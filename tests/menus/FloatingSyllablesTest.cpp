/*
 * Checks the colour and the drift of the floating syllable pictures in the lesson menu. The
 * FloatingSyllables fixture clears class-wide state, builds one picture with a body and a
 * MueveSilabasDelNivel for each place, and keeps pointers into the scene for the tests to read.
 * The menu position, the strip's dragging and the pause signal are static fields, so a test sets
 * them after building the fixture and before running frames. Drift is then judged by each body's
 * velocity against the force expected for the tilt.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MueveSilabasDelNivel.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/services/Clock.h"
#include "platform/ui/Image.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace perico;

namespace {

// Expected speeds divide by this: a force felt for one physics step changes the velocity by force
// × step / mass.
constexpr float mass = 0.01f;

// Syllable pictures of lesson entries, floating without gravity.
class FloatingSyllables {
  public:
    // One picture for each lesson place given (1-based, as the scene numbers them).
    explicit FloatingSyllables(std::vector<int> places) {
        // Has to come before the scene starts and before a test sets its own static values, which
        // it would otherwise wipe out.
        test::resetClassWideState();
        test.start("Nivel Neptuno", [this, places](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            for (std::size_t i = 0; i < places.size(); ++i) {
                // Pictures stand 60 apart and are 40 wide, at -500, -440, -380 and so on, so their
                // boxes begin without touching.
                Image& image = test::makeImage(scene, canvas, "ImageSilabaUno (" + std::to_string(i) + ")",
                                               {-500 + 60.0f * static_cast<float>(i), 0}, {40, 40});
                image.sceneObject().addComponent<BoxCollider2D>().setSize({40, 40});
                auto& body = image.sceneObject().addComponent<RigidBody2D>();
                // Without gravity, the vertical speed comes from the tilt alone.
                body.setGravityScale(0);
                body.setMass(mass);
                auto& syllable = image.sceneObject().addComponent<MueveSilabasDelNivel>();
                syllable.numeroDeUbicacionDeEstaLeccion = places[i];
                images.push_back(&image);
                bodies.push_back(&body);
                syllables.push_back(&syllable);
            }
        });
    }

    Input& input() { return *test.engine().system<Input>(); }

    test::TestEngine test;
    // The three lists share one index per picture and point to objects in the scene, so they are
    // usable only while `test` lives.
    std::vector<Image*> images;
    std::vector<RigidBody2D*> bodies;
    std::vector<MueveSilabasDelNivel*> syllables;
};

} // namespace

TEST(FloatingSyllables, TakeARandomColourWithEachChannelBelow190) {
    FloatingSyllables floating(std::vector<int>(40, 1));
    std::set<int> reds;
    for (std::size_t i = 0; i < floating.syllables.size(); ++i) {
        const MueveSilabasDelNivel& s = *floating.syllables[i];
        EXPECT_LT(s.r, 190);
        EXPECT_LT(s.g, 190);
        EXPECT_LT(s.b, 190);
        const Color expected{s.r / 255.0f, s.g / 255.0f, s.b / 255.0f, 1};
        EXPECT_EQ(floating.images[i]->color(), expected);
        reds.insert(s.r);
    }
    // Forty pictures with more than ten different reds show that each draws its own colour and
    // does not share one.
    EXPECT_GT(reds.size(), 10u);
}

TEST(FloatingSyllables, OnlyTheMiddleLessonsSyllablesDriftWithTheTilt) {
    struct Case {
        const char* what;
        Vec2 tilt;
        int place;
        // Counted from 0, while `place` counts from 1: place 3 is in the middle at step 2, and
        // place 2 is beside the middle at step 0.
        int menuStep;
        bool stripDragged;
        const char* pause;
        Vec2 drift; // the direction expected, or none
    };
    const Case cases[] = {
        {"tilted right", {1, 0}, 1, 0, false, "Null", {1, 0}},
        {"tilted down, a later lesson in the middle", {0, -1}, 3, 2, false, "Null", {0, -1}},
        {"tilted left and up", {-1, 0.5f}, 1, 0, false, "Null", {-1, 0.5f}},
        {"a lesson beside the middle one", {1, 0}, 2, 0, false, "Null", {0, 0}},
        {"the strip being dragged", {1, 0}, 1, 0, true, "Null", {0, 0}},
        // The menus do not read the options menu's pause signal.
        {"the options menu's pause", {1, 0}, 1, 0, false, "Pausa", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloatingSyllables floating({c.place});
        // The fixture's constructor has just reset the class-wide state, so these values are set
        // after it.
        MueveSilabasDelNivel::numeroDeLeccionEnElMenu = c.menuStep;
        MueveSilabasDelNivel::noMueveSilabasSiSeMuevenLasLecciones = c.stripDragged;
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = c.pause;
        // The tilt is given through the sensor here; the arrow key test leaves the sensor alone.
        floating.input().setTiltSensor(true);
        floating.input().setTilt({c.tilt, 0});
        const int frames = 60;
        floating.test.frames(frames);
        // A force of tilt / 5 each frame, each felt for one physics step; the last frame's or two
        // may still wait for their step.
        const Vec2 v = floating.bodies[0]->velocity();
        // For a tilt of 1 this is 0.2 × step / 0.01, or 20 × step for each frame, and 60 times
        // that after the whole run.
        const Vec2 perFrame = c.drift / 5 * static_cast<float>(Clock::fixedStep) / mass;
        // Three frames' worth of force is allowed for steps still waiting. The small constant
        // keeps the tolerance above zero when no drift is expected.
        EXPECT_NEAR(v.x, perFrame.x * frames, std::abs(perFrame.x) * 3 + 1e-4f);
        EXPECT_NEAR(v.y, perFrame.y * frames, std::abs(perFrame.y) * 3 + 1e-4f);
    }
}

TEST(FloatingSyllables, OnADesktopTheArrowKeysTilt) {
    FloatingSyllables floating({1});
    floating.input().pressKey(Key::LeftArrow);
    floating.test.frames(30);
    // Only the direction is checked: left is negative, and with no vertical key the other axis
    // stays at zero.
    const Vec2 v = floating.bodies[0]->velocity();
    EXPECT_LT(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, 0);
}
