/*
 * Runs animation controllers inside a small test engine and checks the poses they leave after a
 * known number of frames. A layer plays the first of its states whose flags hold, so the order of
 * addState() calls is a priority and a state without a condition serves as the fallback at the
 * end. The fixtures build their scene in SetUp() and keep plain pointers into it; the tests then
 * set flags, run frames and read transforms. A frame is 1/60 s, and a flag set between frames
 * already acts in the next one, so 6 frames after setBool() means 0.1 s into the clip.
 */
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace perico;
using Property = AnimationTrack::Property;
using Wrap = AnimationClip::Wrap;

namespace {

// Graphic supplies the colour that a Color track animates; nothing needs to be drawn for that.
class Swatch : public Graphic {
  public:
    void draw(Renderer&, const RectTransform&) override {}
};

// A parrot with a beak and a head, animated by the three parrot flags.
class ParrotController : public testing::Test {
  protected:
    void SetUp() override {
        test.start("Perico", [this](Scene& scene) {
            SceneObject& parrot = scene.createInterfaceObject("Perico");
            beak = &scene.createInterfaceObject("Pico", &parrot);
            scene.createInterfaceObject("Cabeza", &parrot);
            controller = &parrot.addComponent<AnimationController>();
            AnimationLayer& layer = controller->addLayer();
            AnimationClip nod(Wrap::Loop), shake(Wrap::Loop), speak(Wrap::Loop), idle;
            // The last two numbers are the start and the length of a tween, so this pair makes a
            // loop of 0.4 s.
            nod.tween("Cabeza", Property::Position, Vec2{0, 0}, Vec2{0, -10}, 0, 0.2f)
                .tween("Cabeza", Property::Position, Vec2{0, -10}, Vec2{0, 0}, 0.2f, 0.2f);
            shake.tween("Cabeza", Property::Rotation, 0.0f, 15.0f, 0, 0.2f)
                .tween("Cabeza", Property::Rotation, 15.0f, -15.0f, 0.2f, 0.4f);
            speak.tween("Pico", Property::Rotation, 0.0f, 20.0f, 0, 0.25f)
                .tween("Pico", Property::Rotation, 20.0f, 0.0f, 0.25f, 0.25f);
            // Tweens of length zero set their value at once. They cover what the other clips move,
            // the beak's angle and the head's angle and position; without them a part would stay
            // where the interrupted clip left it.
            idle.tween("Pico", Property::Rotation, 0.0f, 0.0f, 0, 0)
                .tween("Cabeza", Property::Rotation, 0.0f, 0.0f, 0, 0)
                .tween("Cabeza", Property::Position, Vec2{0, 0}, Vec2{0, 0}, 0, 0);
            // Order matters: nodding and shaking come before speaking and win when flags are up
            // together. Idle has no condition, so a state added after it could never be chosen.
            layer.addState("nod", nod).when("AnimSi");
            layer.addState("shake", shake).when("AnimNo");
            layer.addState("speak", speak).when("AnimSpeak");
            layer.addState("idle", idle);
        });
    }

    std::string playing() const {
        const AnimationState* state = controller->layer(0).currentState();
        // The empty name matches none of the states, so a layer that plays nothing fails the
        // comparison instead of dereferencing null.
        return state ? state->name() : "";
    }
    float beakAngle() const { return beak->transform().localRotation(); }

    test::TestEngine test;
    // Borrowed from the scene that the engine holds; null until SetUp() has built it.
    AnimationController* controller = nullptr;
    SceneObject* beak = nullptr;
};

struct FlagsCase {
    std::map<std::string, bool> flags;
    std::string expected;
};

// GoogleTest finds this function by its name and prints the flags and the expected state when a
// case fails.
void PrintTo(const FlagsCase& c, std::ostream* out) {
    for (const auto& [flag, value] : c.flags)
        *out << flag << "=" << value << " ";
    *out << "plays " << c.expected;
}

// ParrotController is a plain fixture, so the parameter comes in through the separate interface
// class.
class ParrotFlags : public ParrotController, public testing::WithParamInterface<FlagsCase> {};

TEST_P(ParrotFlags, ChooseTheFirstStateWhoseFlagsHold) {
    // One frame without flags lets idle start, so the flags have to replace a state that is
    // already playing.
    test.frames(1);
    for (const auto& [flag, value] : GetParam().flags)
        controller->setBool(flag, value);
    test.frames(1);
    EXPECT_EQ(playing(), GetParam().expected);
}

// The case with both AnimSpeak and AnimSi expects "nod" because that state was added first. Flags
// set to false must behave like flags never set, which the last case checks.
INSTANTIATE_TEST_SUITE_P(AnimationController, ParrotFlags,
                         testing::Values(FlagsCase{{}, "idle"}, FlagsCase{{{"AnimSpeak", true}}, "speak"},
                                         FlagsCase{{{"AnimSi", true}}, "nod"},
                                         FlagsCase{{{"AnimNo", true}}, "shake"},
                                         FlagsCase{{{"AnimSpeak", true}, {"AnimSi", true}}, "nod"},
                                         FlagsCase{{{"AnimSpeak", false}, {"AnimNo", false}}, "idle"}));

TEST_F(ParrotController, FlagsReadFalseUntilSet) {
    EXPECT_FALSE(controller->getBool("AnimSpeak"));
    controller->setBool("AnimSpeak", true);
    EXPECT_TRUE(controller->getBool("AnimSpeak"));
    controller->setBool("AnimSpeak", false);
    EXPECT_FALSE(controller->getBool("AnimSpeak"));
}

TEST_F(ParrotController, SpeakingLoopsTheBeakAndStopsWhenTheFlagClears) {
    controller->setBool("AnimSpeak", true);
    test.frames(6); // 0.1 s into the opening: 20 (3s² - 2s³) with s = 0.4
    EXPECT_NEAR(beakAngle(), 7.04f, 1e-3f);
    test.frames(30); // 0.6 s: one 0.5 s loop later, the same point
    EXPECT_NEAR(beakAngle(), 7.04f, 1e-3f);

    controller->setBool("AnimSpeak", false);
    test.frames(1);
    // Exactly zero after one frame: the idle pose is set, not eased towards.
    EXPECT_EQ(beakAngle(), 0);

    controller->setBool("AnimSpeak", true); // a new start, not a resumption
    test.frames(6);
    // A resumed clip would be 0.7 s in, that is 0.2 s into its second loop with s = 0.8, and would
    // read 17.92 instead.
    EXPECT_NEAR(beakAngle(), 7.04f, 1e-3f);
}

TEST_F(ParrotController, FlagSetDuringABehavioursUpdateActsInThatFrame) {
    class Speaker : public Behaviour {
      public:
        explicit Speaker(AnimationController* target) : target_(target) {}
        void update() override { target_->setBool("AnimSpeak", true); }

      private:
        AnimationController* target_;
    };
    // Added after the controller, and yet the controller sees the flag in the same frame.
    controller->sceneObject().addComponent<Speaker>(controller);
    // A single frame leaves no second chance: a controller that chose its state before the update
    // ran would still be playing idle.
    test.frames(1);
    EXPECT_EQ(playing(), "speak");
}

TEST_F(ParrotController, CopiedParrotAnimatesItsOwnBeak) {
    SceneObject& copy = test.engine().instantiate(controller->sceneObject());
    // The flag is raised on the copy alone, so the original keeps to its idle pose.
    copy.getComponent<AnimationController>()->setBool("AnimSpeak", true);
    test.frames(6);
    // Both parrots have a "Pico", so the tracks must look up their targets under the controller's
    // own object; otherwise the copy would move the first parrot's beak.
    EXPECT_NEAR(copy.find("Pico")->transform().localRotation(), 7.04f, 1e-3f);
    EXPECT_EQ(beakAngle(), 0);
}

// A planet spinning for ever: a full turn every 2 s.
class Spinner : public testing::Test {
  protected:
    void SetUp() override {
        test.start("Espacio", [this](Scene& scene) {
            planet = &scene.createObject("Planeta");
            controller = &planet->addComponent<AnimationController>();
            AnimationClip spin(Wrap::Loop);
            // Linear, so the speed is constant: 360 degrees in 2 s is 3 degrees a frame. With
            // easing, the angles below would not be proportional to the frames.
            spin.tween("", Property::Rotation, 0.0f, -360.0f, 0, 2, AnimationClip::Ease::Linear);
            controller->addLayer().addState("spin", spin);
        });
    }
    float angle() const { return planet->transform().localRotation(); }

    test::TestEngine test;
    SceneObject* planet = nullptr;
    AnimationController* controller = nullptr;
};

struct SpinCase {
    int frames;
    float angle;
};

void PrintTo(const SpinCase& c, std::ostream* out) {
    *out << c.frames << " frames, " << c.angle << " degrees";
}

class SpinAngles : public Spinner, public testing::WithParamInterface<SpinCase> {};

TEST_P(SpinAngles, LoopsWithTheClock) {
    test.frames(GetParam().frames);
    EXPECT_NEAR(angle(), GetParam().angle, 0.01f);
}

// 150 frames are 450 degrees, one full turn and 90 more, so the loop reads -90 again; 210 frames
// are 630 degrees and read -270. The angle stays negative and is not turned into its positive
// equivalent.
INSTANTIATE_TEST_SUITE_P(AnimationController, SpinAngles,
                         testing::Values(SpinCase{30, -90}, SpinCase{90, -270}, SpinCase{150, -90},
                                         SpinCase{210, -270}));

TEST_F(Spinner, SwitchedOffItFreezesAndThenCarriesOn) {
    test.frames(30);
    controller->setEnabled(false);
    test.frames(60);
    EXPECT_NEAR(angle(), -90, 0.01f);
    controller->setEnabled(true);
    test.frames(30);
    // Only the 60 frames with the controller on count, 60 x 3 = 180 degrees. A clock that kept
    // running while it was off would have reached 120 frames, a full turn.
    EXPECT_NEAR(angle(), -180, 0.01f);
}

TEST_F(Spinner, InactiveObjectDoesNotAnimate) {
    test.frames(30);
    planet->setActive(false);
    test.frames(30);
    planet->setActive(true);
    test.frames(30);
    // The 30 inactive frames add nothing; counted in, they would give -270.
    EXPECT_NEAR(angle(), -180, 0.01f);
}

// The message box slides in while "mostrarMensaje" is true and out when it is false.
class MessageBox : public testing::Test {
  protected:
    void SetUp() override {
        test.start("Mensajes", [this](Scene& scene) {
            box = &scene.createInterfaceObject("Mensaje");
            controller = &box->addComponent<AnimationController>();
            // Without Wrap::Loop a clip plays once and its end pose stays.
            AnimationClip in, out;
            in.tween("", Property::Position, Vec2{0, -300}, Vec2{0, 0}, 0, 0.5f);
            out.tween("", Property::Position, Vec2{0, 0}, Vec2{0, -300}, 0, 0.5f);
            AnimationLayer& layer = controller->addLayer();
            layer.addState("in", in).when("mostrarMensaje");
            // The fallback state, so the box slides out as soon as the scene runs with the flag
            // unset.
            layer.addState("out", out);
        });
    }
    Vec2 position() const { return box->rect().anchoredPosition(); }

    test::TestEngine test;
    SceneObject* box = nullptr;
    AnimationController* controller = nullptr;
};

TEST_F(MessageBox, SlidesInAndOutOnTheFlag) {
    // The slide takes 30 frames; one more makes sure that its end has been reached before the
    // exact comparison.
    test.frames(31);
    EXPECT_EQ(position(), (Vec2{0, -300}));
    controller->setBool("mostrarMensaje", true);
    test.frames(15);
    // Half of the 0.5 s has passed, and the easing 3s² - 2s³ gives 0.5 at s = 0.5, so the box is
    // half way between -300 and 0.
    EXPECT_FLOAT_EQ(position().y, -150);
    test.frames(16);
    EXPECT_EQ(position(), (Vec2{0, 0}));
    controller->setBool("mostrarMensaje", false);
    test.frames(31);
    EXPECT_EQ(position(), (Vec2{0, -300}));
}

TEST_F(MessageBox, FinishedSlideLeavesTheBoxToBehaviours) {
    controller->setBool("mostrarMensaje", true);
    test.frames(32);
    // The slide is over by now. If the clip went on writing its end pose, the next frame would put
    // the box back at (0, 0).
    box->rect().setAnchoredPosition({40, 10});
    test.frames(10);
    EXPECT_EQ(position(), (Vec2{40, 10}));
}

TEST(AnimationTracks, AnimateEachKindOfProperty) {
    test::TestEngine test;
    SceneObject *root = nullptr, *world = nullptr, *card = nullptr;
    test.start("Props", [&](Scene& scene) {
        root = &scene.createObject("Raiz");
        world = &scene.createObject("Mundo", root);
        card = &scene.createInterfaceObject("Carta", root);
        card->addComponent<Swatch>();
        // The z scale is set before the clip runs, to a value that no track mentions, so that a
        // Vec2 tween overwriting it would be noticed.
        card->transform().setLocalScale({1, 1, 7});
        AnimationClip clip;
        auto linear = AnimationClip::Ease::Linear;
        // The same Position property takes three channels on a world object, where it drives the
        // local position, and two on an interface object, where it drives the anchored position.
        clip.tween("Mundo", Property::Position, Vec3{0, 0, 0}, Vec3{10, 20, 30}, 0, 1, linear)
            .tween("Carta", Property::Position, Vec2{0, 0}, Vec2{-8, 4}, 0, 1, linear)
            .tween("Carta", Property::Scale, Vec2{0, 0}, Vec2{2, 4}, 0, 1, linear)
            .tween("Carta", Property::Rotation, 0.0f, 90.0f, 0, 1, linear)
            .tween("Carta", Property::Color, Color{1, 0, 0, 0}, Color{0, 0, 1, 1}, 0, 1, linear);
        root->addComponent<AnimationController>().addLayer().addState("all", clip);
    });
    // 30 frames are half of each one-second tween, so every expected value lies midway between its
    // two ends.
    test.frames(30);
    Vec3 p = world->transform().localPosition();
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_NEAR(p.y, 10, 1e-4f);
    EXPECT_NEAR(p.z, 15, 1e-4f);
    EXPECT_NEAR(card->rect().anchoredPosition().x, -4, 1e-4f);
    EXPECT_NEAR(card->rect().anchoredPosition().y, 2, 1e-4f);
    Vec3 s = card->transform().localScale();
    EXPECT_NEAR(s.x, 1, 1e-4f);
    EXPECT_NEAR(s.y, 2, 1e-4f);
    EXPECT_EQ(s.z, 7); // not given to the tween: kept
    EXPECT_NEAR(card->transform().localRotation(), 45, 1e-3f);
    Color c = card->getComponent<Swatch>()->color();
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST(AnimationTracks, TweenWithTooManyChannelsIsRefused) {
    AnimationClip clip;
    // A rotation is a single angle and a scale has no use for four channels. The mismatch is
    // thrown while the clip is being built, before any scene exists.
    EXPECT_THROW(clip.tween("", Property::Rotation, Vec2{0, 0}, Vec2{1, 1}, 0, 1), std::invalid_argument);
    EXPECT_THROW(clip.tween("", Property::Scale, Color{}, Color{}, 0, 1), std::invalid_argument);
}

TEST(AnimationTracks, MissingTargetIsReportedAndTheAppGoesOn) {
    test::TestEngine test;
    test.start("Roto", [&](Scene& scene) {
        AnimationClip clip;
        clip.tween("Nadie", Property::Scale, Vec2{0, 0}, Vec2{1, 1}, 0, 1);
        scene.createObject("Jaula").addComponent<AnimationController>().addLayer().addState("s", clip);
    });
    // Three frames run, yet the message must be logged once, not once per frame. The missing
    // object is noticed during the update, so building the scene still succeeds.
    test.frames(3);
    EXPECT_EQ(test.platform().log().count("AnimationController on \"Jaula\" failed in update: no object "
                                          "\"Nadie\" under \"Jaula\" to animate"),
              1);
}

// One controller, one layer per number flag: each flag grows its own number.
TEST(AnimationLayers, EachFlagDrivesItsOwnLayer) {
    test::TestEngine test;
    SceneObject* numbers = nullptr;
    AnimationController* controller = nullptr;
    test.start("Tabla", [&](Scene& scene) {
        numbers = &scene.createInterfaceObject("Numeros");
        controller = &numbers->addComponent<AnimationController>();
        // The loop variable is a std::string so that "Num" + n joins text; two character pointers
        // could not be added.
        for (std::string n : {"1", "2", "3"}) {
            scene.createInterfaceObject("Num" + n, numbers);
            AnimationClip grow, rest;
            grow.tween("Num" + n, Property::Scale, Vec2{1, 1}, Vec2{2, 2}, 0, 0.5f);
            rest.tween("Num" + n, Property::Scale, Vec2{1, 1}, Vec2{1, 1}, 0, 0);
            // With a layer of its own, a number's state is chosen apart from the others; in one
            // shared layer a single state would play at a time.
            AnimationLayer& layer = controller->addLayer();
            layer.addState("on", grow).when("Num" + n);
            layer.addState("off", rest);
        }
    });
    controller->setBool("Num2", true);
    // 40 frames go past the 0.5 s of growth, and the finished clip holds its end pose.
    test.frames(40);
    std::vector<float> scales;
    for (std::string n : {"1", "2", "3"})
        scales.push_back(numbers->find("Num" + n)->transform().localScale().x);
    // Compared exactly, so the tween has to end on 2 itself and the resting layers must stay on 1.
    EXPECT_EQ(scales, (std::vector<float>{1, 2, 1}));
}

TEST(AnimationLayers, BlendMovesFromThePoseFoundToTheClip) {
    test::TestEngine test;
    SceneObject* box = nullptr;
    AnimationController* controller = nullptr;
    test.start("Mezcla", [&](Scene& scene) {
        box = &scene.createObject("Caja");
        controller = &box->addComponent<AnimationController>();
        AnimationClip left, right;
        left.tween("", Property::Position, Vec2{-100, 0}, Vec2{-100, 0}, 0, 0);
        right.tween("", Property::Position, Vec2{100, 0}, Vec2{100, 0}, 0, 0);
        AnimationLayer& layer = controller->addLayer();
        layer.addState("left", left).when("Izquierda");
        // The blend belongs to the state being entered, and it starts from wherever the object is
        // at that moment.
        layer.addState("right", right).blendIn(0.5f);
    });
    test.frames(15); // from x = 0, half way through the blend
    // 15 frames are 0.25 s of the 0.5 s blend: 0 + (100 - 0) x 0.5 = 50.
    EXPECT_NEAR(box->transform().localPosition().x, 50, 1e-3f);
    test.frames(16);
    EXPECT_EQ(box->transform().localPosition().x, 100);
    controller->setBool("Izquierda", true); // no blend: at once
    test.frames(1);
    EXPECT_EQ(box->transform().localPosition().x, -100);
}

} // namespace
