/*
 * Checks how the floating pictures of the welcome screen answer touches and wall contacts: colour,
 * speed, sound, layout steps and the change from a spinning planet to a still one. Each test calls
 * build, which starts a scene with a camera and a canvas, and creates its Floaters inside the
 * callback. After that touch and hit call the behaviour's handlers directly, so no time passes
 * until a test advances the clock; the last two tests go through the physics and the input
 * instead. The touch count and the launch direction are static members shared by the objects,
 * while the layout step is kept in the store behind SO.
 */
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/ui/InterfaceScaler.h"
#include "platform/world/Camera.h"
#include "tests/shell/ShellTest.h"

#include <cmath>

using namespace perico;
using namespace perico::test;

namespace {

using Welcome = CambiaColoresBarrasWelcome;

// Handles to one object and its parts, filled by addFloater while the scene is being built and
// read by the test afterwards. The pointers are borrowed and nothing here frees them.
struct Floater {
    Welcome* behaviour = nullptr;
    SceneObject* object = nullptr;
    RigidBody2D* body = nullptr;
    Collider2D* shape = nullptr;
    Image* image = nullptr;
    AudioPlayer* sound = nullptr;
    SceneObject* spinning = nullptr; // none for an object without a planet
    SceneObject* still = nullptr;
};

// In seconds. A wall contact holds the sound for this long, so tests that need it free again wait
// this plus 0.02 s.
constexpr float touchSoundLength = 0.5f;

class WelcomeObjects : public ShellTest {
  protected:
    // The physics system is added here, before build starts the scene, so the bodies and colliders
    // created there find it in place.
    WelcomeObjects() { test.engine().addSystem<PhysicsWorld>(); }

    // The welcome interface and camera, then whatever `more` adds to the interface.
    void build(const std::function<void(Scene&, SceneObject&)>& more) {
        // The camera and the canvas must exist before the callback goes on to `more`, because
        // addFloater reads the camera's object at once.
        test.start("WELCOME", [&](Scene& scene) {
            camera = &scene.createObject("Main Camera").addComponent<Camera>();
            canvasObject = &makeCanvas(scene);
            more(scene, *canvasObject);
        });
    }

    // Call it only from inside build's callback. With `planet` the object also gets its spinning
    // and still children; without it those two references of the behaviour stay unset, which is
    // what marks an object that never changes its picture.
    Floater addFloater(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at, Vec2 velocity,
                       bool planet, bool box = false) {
        Floater f;
        f.image = &makeImage(scene, parent, name, at, {80, 80});
        f.object = &f.image->sceneObject();
        f.body = &f.object->addComponent<RigidBody2D>();
        // Without gravity the velocity changes only through the behaviour or a contact, so the
        // tests can compare exact sums.
        f.body->setGravityScale(0);
        f.body->setVelocity(velocity);
        if (box) {
            auto& shape = f.object->addComponent<BoxCollider2D>();
            shape.setSize({80, 80});
            f.shape = &shape;
        } else {
            auto& shape = f.object->addComponent<CircleCollider2D>();
            shape.setRadius(40);
            f.shape = &shape;
        }
        f.sound = &f.object->addComponent<AudioPlayer>();
        f.sound->setClip(silentClip("toque", touchSoundLength));
        f.behaviour = &f.object->addComponent<Welcome>();
        // The flag has to agree with the collider added above, since it tells the behaviour which
        // of the two kinds the object carries.
        f.behaviour->trueBoxCollider2DfalseCircleCollider2D = box;
        f.behaviour->canvasBotonesWelcome = parent;
        f.behaviour->mainCamara = camera->sceneObject();
        if (planet) {
            f.spinning = &scene.createInterfaceObject("PlanetaGirando", f.object);
            f.still = &scene.createInterfaceObject("PlanetaQuieto", f.object);
            // The still planet starts hidden, so finding it active later proves that the change
            // took place.
            f.still->setActive(false);
            f.behaviour->desactivaPlanetaGirando = *f.spinning;
            f.behaviour->activaImagenPlanetaCollisionador = *f.still;
        }
        return f;
    }

    static BoxCollider2D& addWall(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at,
                                  Vec2 size) {
        Image& wall = makeImage(scene, parent, name, at, size);
        auto& box = wall.sceneObject().addComponent<BoxCollider2D>();
        box.setSize(size);
        return box;
    }

    // Calls the pointer handler itself rather than going through the input. Several touches
    // therefore fall in the same instant, with no frame and no movement between them.
    static void touch(const Floater& f, int times = 1) {
        for (int i = 0; i < times; ++i)
            f.behaviour->onPointer(PointerEventType::Down, {});
    }
    // Hands the behaviour a made-up contact, with the floater's own shape first and the other
    // collider second. It works wherever the two stand and even when the shape is disabled.
    static void hit(const Floater& f, Collider2D& other) {
        f.behaviour->onCollisionEnter2D(Collision2D(*f.shape, other, {}, {}));
    }

    // The number of touches the next layout step needs, as the behaviour left it in the store.
    int storedStep() const { return SO::GetInt(key(CG::EsclarCanvasObjetosWELCOME.nombre)); }
    bool layoutApplied() const {
        return canvasObject->getComponent<InterfaceScaler>()->referenceResolution() == Vec2(1600, 600) &&
               camera->orthographicSize() == 10;
    }
    // Puts both values away from those layoutApplied looks for, so that a later true can only come
    // from a new step.
    void resetLayout() {
        canvasObject->getComponent<InterfaceScaler>()->setReferenceResolution({1280, 720});
        camera->setOrthographicSize(5);
    }

    // Velocities pass through the solver's units, so they come back within a rounding.
    static void expectVelocity(const Floater& f, Vec2 expected) {
        EXPECT_NEAR(f.body->velocity().x, expected.x, 1e-3f);
        EXPECT_NEAR(f.body->velocity().y, expected.y, 1e-3f);
    }

    // Accepts a colour component only if it is a whole number of 255ths from 60 to 199. For
    // example 60/255 passes, while 0.5 gives 127.5 and fails.
    static bool isDrawnComponent(float value) {
        float byte = value * 255;
        return std::abs(byte - std::round(byte)) < 1e-3f && byte >= 60 - 1e-3f && byte <= 199 + 1e-3f;
    }

    // Both pointers are null until build has run.
    Camera* camera = nullptr;
    SceneObject* canvasObject = nullptr;
};

TEST_F(WelcomeObjects, WhenFirstEnabledTheyTakeARandomColourAndRestartTheTouchCount) {
    // A leftover count from an earlier scene; it must be gone once the new objects are enabled.
    Welcome::contadorToquesEnObjetos = 5;
    Floater a, b;
    build([&](Scene& scene, SceneObject& canvas) {
        a = addFloater(scene, canvas, "A", {-200, 0}, {}, false);
        b = addFloater(scene, canvas, "B", {200, 0}, {}, false);
    });
    EXPECT_EQ(Welcome::contadorToquesEnObjetos, 0);
    for (const Floater* f : {&a, &b}) {
        Color c = f->image->color();
        EXPECT_TRUE(isDrawnComponent(c.r) && isDrawnComponent(c.g) && isDrawnComponent(c.b))
            << c.r * 255 << " " << c.g * 255 << " " << c.b * 255;
        EXPECT_EQ(c.a, 1);
    }
    // Relies on the two objects making separate draws that do not coincide.
    EXPECT_FALSE(a.image->color() == b.image->color());
}

// The parameter is the `box` argument of addFloater: true for a box collider, false for a circle.
class PlanetChange : public WelcomeObjects, public ::testing::WithParamInterface<bool> {};

TEST_P(PlanetChange, TheSixteenthTouchTurnsASpinningPlanetIntoAStillOneOnce) {
    const bool box = GetParam();
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) {
        f = addFloater(scene, canvas, "Planeta", {}, {}, true, box);
    });
    // Any angle but zero will do: the change has to bring the rotation back to 0.
    f.object->transform().setLocalRotation(40);
    touch(f, 15);
    EXPECT_TRUE(f.image->enabled());
    EXPECT_TRUE(f.spinning->activeSelf());
    EXPECT_FALSE(f.still->activeSelf());
    EXPECT_EQ(f.behaviour->contadorToquesparaCambiarImagenObjeto, 15);
    touch(f);
    EXPECT_FALSE(f.image->enabled());
    EXPECT_FALSE(f.spinning->activeSelf());
    EXPECT_TRUE(f.still->activeSelf());
    EXPECT_FALSE(f.shape->enabled());
    EXPECT_TRUE(f.body->freezeRotation());
    EXPECT_EQ(f.object->transform().localRotation(), 0);
    // The count goes from 15 to 17 on the sixteenth touch, and 17 then serves as the finished
    // state: the five touches below leave it there.
    EXPECT_EQ(f.behaviour->contadorToquesparaCambiarImagenObjeto, 17);
    // Hidden again by hand, so that a second change would show up as an active still planet.
    f.still->setActive(false);
    touch(f, 5);
    EXPECT_EQ(f.behaviour->contadorToquesparaCambiarImagenObjeto, 17);
    EXPECT_FALSE(f.still->activeSelf()) << "it happens once";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlanetChange, ::testing::Values(true, false),
                         [](const auto& caseInfo) { return caseInfo.param ? "Box" : "Circle"; });

TEST_F(WelcomeObjects, AnObjectWithoutAPlanetNeverChangesItsPicture) {
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) {
        f = addFloater(scene, canvas, "Barra", {}, {}, false, true);
    });
    // Twenty touches are more than the sixteen that change a planet, yet the counter stays at 0
    // because there is nothing to switch to.
    touch(f, 20);
    EXPECT_TRUE(f.image->enabled());
    EXPECT_TRUE(f.shape->enabled());
    EXPECT_EQ(f.behaviour->contadorToquesparaCambiarImagenObjeto, 0);
}

TEST_F(WelcomeObjects, TouchesOnAnyObjectStepTheLayoutAt2Then6Then12Then20) {
    Floater a, b;
    build([&](Scene& scene, SceneObject& canvas) {
        a = addFloater(scene, canvas, "A", {-200, 0}, {}, false);
        b = addFloater(scene, canvas, "B", {200, 0}, {}, false);
    });
    struct Step {
        int touches;
        int storedAfter;
    };
    // Each row gives the touches that complete a step and the number stored for the next one. The
    // first row assumes an empty store, which starts at 2; the last shows the cycle closing from
    // 20 back to 2.
    const Step steps[] = {{2, 6}, {6, 12}, {12, 20}, {20, 2}, {2, 6}};
    int total = 0;
    for (const Step& step : steps) {
        resetLayout();
        for (int i = 1; i < step.touches; ++i) {
            // Odd touches go to one object and even ones to the other, so a step completes only if
            // both add to the same count.
            touch(++total % 2 ? a : b);
            ASSERT_FALSE(layoutApplied()) << "after " << i << " of " << step.touches;
        }
        touch(++total % 2 ? a : b);
        EXPECT_TRUE(layoutApplied()) << step.touches;
        EXPECT_EQ(storedStep(), step.storedAfter);
        EXPECT_EQ(Welcome::contadorToquesEnObjetos, 0);
    }
}

TEST_F(WelcomeObjects, AStoredCountOutsideTheCycleOnlyRestartsTheCount) {
    // Stored before the scene is built. The third touch reaches the stored 3, which is none of 2,
    // 6, 12 or 20, so the count returns to 0 while the layout and the stored number stay as they
    // were.
    SO::SetInt(key(CG::EsclarCanvasObjetosWELCOME.nombre), 3);
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) { f = addFloater(scene, canvas, "A", {}, {}, false); });
    resetLayout();
    touch(f, 3);
    EXPECT_FALSE(layoutApplied());
    EXPECT_EQ(storedStep(), 3);
    EXPECT_EQ(Welcome::contadorToquesEnObjetos, 0);
}

TEST_F(WelcomeObjects, AFirstTouchSendsTheObjectAgainstTheLastOneAndLaterTouchesSpeedItUp) {
    Floater a, b;
    build([&](Scene& scene, SceneObject& canvas) {
        a = addFloater(scene, canvas, "A", {-300, 0}, {5, 5}, false);
        b = addFloater(scene, canvas, "B", {300, 0}, {5, 5}, false);
    });
    touch(a); // no object touched yet: d = 0
    // A first touch with direction 0 adds 30 to x and takes 30 from y: (5, 5) becomes (35, -25).
    // The new x velocity is then kept as the direction.
    expectVelocity(a, Vec2(35, -25));
    EXPECT_NEAR(Welcome::direccionMoveObjeto, 35, 1e-3);
    touch(b); // d > 0
    // The direction is now 35, so the signs are swapped: (5, 5) becomes (-25, 35) and the two
    // objects head towards each other.
    expectVelocity(b, Vec2(-25, 35));
    EXPECT_NEAR(Welcome::direccionMoveObjeto, -25, 1e-3);
    touch(a); // touched before: along its motion
    // A repeated touch adds 30 to each component in the sign it already has, so 35 becomes 65 and
    // -25 becomes -55.
    expectVelocity(a, Vec2(65, -55));
    touch(b);
    expectVelocity(b, Vec2(-55, 65));
    EXPECT_NEAR(Welcome::direccionMoveObjeto, -25, 1e-3) << "only first touches set the direction";
}

TEST_F(WelcomeObjects, ATouchPlaysTheSoundAtAPitchFrom07To14) {
    recordEvents();
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) { f = addFloater(scene, canvas, "A", {}, {}, false); });
    std::set<int> tenths;
    // The pitch is random, and sixty draws are meant to be enough for all eight tenths from 7 to
    // 14 to turn up. With no wall contact the sound is never held, hence sixty events as well.
    for (int i = 0; i < 60; ++i) {
        touch(f);
        float pitch = f.sound->pitch() * 10;
        ASSERT_NEAR(pitch, std::round(pitch), 1e-4);
        tenths.insert(static_cast<int>(std::round(pitch)));
    }
    EXPECT_EQ(tenths, (std::set<int>{7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(events("sound", "clip").size(), 60u);
}

TEST_F(WelcomeObjects, AWallContactSpeedsTheObjectUpRecoloursItAndHoldsTheSoundForTheClipsLength) {
    recordEvents();
    Floater f;
    BoxCollider2D* wall = nullptr;
    BoxCollider2D* other = nullptr;
    build([&](Scene& scene, SceneObject& canvas) {
        f = addFloater(scene, canvas, "A", {}, {20, -20}, false);
        // The wall is recognised by its object's name; the collider named Titulo below stands for
        // everything that is not a wall.
        wall = &addWall(scene, canvas, "ImageParedDerecha", {600, 0}, {40, 700});
        other = &addWall(scene, canvas, "Titulo", {0, 300}, {300, 40});
    });
    const Color before = f.image->color();
    hit(f, *other);
    expectVelocity(f, {20, -20}); // other contacts are ignored
    EXPECT_TRUE(f.behaviour->allowPlaySound);

    hit(f, *wall);
    // A wall contact adds 10 along the sign of each component, against 30 for a touch.
    expectVelocity(f, Vec2(30, -30));
    Color after = f.image->color();
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(isDrawnComponent(after.r) && isDrawnComponent(after.g) && isDrawnComponent(after.b));
    EXPECT_FLOAT_EQ(after.a, 128.0f / 255.0f);
    EXPECT_FALSE(f.behaviour->allowPlaySound);
    EXPECT_TRUE(events("sound", "clip").empty()) << "a contact plays nothing";

    touch(f);
    EXPECT_TRUE(events("sound", "clip").empty()) << "the sound waits for its cool-down";
    hit(f, *wall);
    EXPECT_EQ(f.image->color(), after) << "no new colour while the sound is held";
    // Moves the clock past the hold, 0.52 s against 0.5 s, without which the next touch would
    // again be silent.
    test.seconds(touchSoundLength + 0.02);
    EXPECT_TRUE(f.behaviour->allowPlaySound);
    touch(f);
    EXPECT_EQ(events("sound", "clip").size(), 1u);
}

TEST_F(WelcomeObjects, AStillPlanetKeepsItsColourAtTheWalls) {
    Floater f;
    BoxCollider2D* wall = nullptr;
    build([&](Scene& scene, SceneObject& canvas) {
        f = addFloater(scene, canvas, "Planeta", {}, {20, 20}, true);
        wall = &addWall(scene, canvas, "ImageParedArriba", {0, 330}, {1200, 40});
    });
    touch(f, 16);
    // A held sound also blocks the new colour, so the wait rules that out as the reason the colour
    // stays.
    test.seconds(touchSoundLength + 0.02);
    const Color before = f.image->color();
    // The change to a still planet disabled its collider, so the contact is delivered by hand. The
    // behaviour still handles it, as the held sound shows, but leaves the colour alone.
    hit(f, *wall);
    EXPECT_EQ(f.image->color(), before);
    EXPECT_FALSE(f.behaviour->allowPlaySound);
}

TEST_F(WelcomeObjects, TheWallsOfTheSceneReportTheirContacts) {
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) {
        // The circle's edge starts at 440 and the wall's near face is at 540, so 100 units at 400
        // a second give the contact at 0.25 s. The sound is then held until about 0.75 s, and the
        // check at 0.5 s falls well inside that.
        f = addFloater(scene, canvas, "A", {400, 0}, {400, 0}, false);
        addWall(scene, canvas, "ImageParedDerecha", {560, 0}, {40, 700});
    });
    test.seconds(0.5); // the contact comes at about 0.25 s and holds the sound for 0.5 s
    EXPECT_FALSE(f.behaviour->allowPlaySound) << "the contact reached the behaviour";
    EXPECT_FLOAT_EQ(f.image->color().a, 128.0f / 255.0f);
}

TEST_F(WelcomeObjects, ATapOnTheScreenCountsAsATouch) {
    Floater f;
    build([&](Scene& scene, SceneObject& canvas) {
        f = addFloater(scene, canvas, "A", {100, 50}, {}, false);
    });
    // Goes through the input and the hit test on the screen, unlike touch, and must count exactly
    // once.
    tap(*f.object);
    EXPECT_EQ(Welcome::contadorToquesEnObjetos, 1);
    EXPECT_TRUE(f.behaviour->tocoObjetoprimeraVez);
}

} // namespace
