/*
 * Checks how the input service turns events that arrive at any moment into a steady picture for
 * each frame. Most tests feed keys, buttons, fingers or motion, call beginFrame, and only then
 * read the state, as events wait for that call. Tables drive the key, touch and tilt tests, with
 * one list of events and one expected result for a frame or a case. The last test runs the service
 * inside an engine, where a behaviour reads it.
 */
#include "platform/input/Input.h"
#include "platform/core/Behaviour.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace perico;
using Phase = Touch::Phase;

namespace {

// What a key looked like during one frame.
struct KeyFrame {
    // The member order is the one in which the test fills a frame in, so the two must change
    // together.
    bool down, held, up;
    bool operator==(const KeyFrame&) const = default;
};

// Lets a failed comparison show the three flags by name.
std::ostream& operator<<(std::ostream& out, const KeyFrame& k) {
    return out << "{down " << k.down << ", held " << k.held << ", up " << k.up << "}";
}

// Per frame, the events fed before it ("p" press, "r" release) and what the frame shows.
struct KeyScript {
    // feeds and expected run in step, one entry a frame. They must have the same length, because
    // the loop counts by feeds and indexes expected without a check.
    const char* what;
    std::vector<std::string> feeds;
    std::vector<KeyFrame> expected;
};

void PrintTo(const KeyScript& script, std::ostream* out) {
    *out << script.what;
}

class KeyEdges : public testing::TestWithParam<KeyScript> {};

TEST_P(KeyEdges, LastOneFrameEach) {
    Input input;
    const KeyScript& script = GetParam();
    for (std::size_t frame = 0; frame < script.feeds.size(); ++frame) {
        // Any letter other than p counts as a release.
        for (char event : script.feeds[frame])
            event == 'p' ? input.pressKey(Key::UpArrow) : input.releaseKey(Key::UpArrow);
        // Takes in the events fed since the last frame; the flags read below stay as they are
        // until the next call.
        input.beginFrame();
        KeyFrame seen{input.keyDown(Key::UpArrow), input.keyHeld(Key::UpArrow), input.keyUp(Key::UpArrow)};
        EXPECT_EQ(seen, script.expected[frame]) << script.what << ", frame " << frame;
        EXPECT_FALSE(input.keyHeld(Key::DownArrow)) << "another key";
    }
}

// A key counts as held already in the frame it goes down, and no longer in the frame it comes up.
constexpr KeyFrame none{false, false, false}, down{true, true, false}, held{false, true, false},
    up{false, false, true};

// A press and a release never share a frame. With "pr" fed at once, frame 0 shows down and the
// release waits for frame 1, so a quick tap is not lost; "prpr" takes four frames in the same way.
// For a held key "rp" shows up first and down a frame later. A press of a key already down, or a
// release of one already up, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Input, KeyEdges,
    testing::Values(KeyScript{"press, hold, release", {"p", "", "", "r", ""}, {down, held, held, up, none}},
                    KeyScript{"tapped between two frames", {"pr", "", ""}, {down, up, none}},
                    KeyScript{"repeated press while held", {"p", "p", "pp", "r"}, {down, held, held, up}},
                    KeyScript{"release without press", {"r", ""}, {none, none}},
                    KeyScript{"tapped twice between two frames", {"prpr", "", "", ""}, {down, up, down, up}},
                    KeyScript{"released and pressed again", {"p", "rp", ""}, {down, up, down}}));

TEST(Input, MouseButtonsHaveTheSameEdgesAndThePositionOfTheFrame) {
    Input input;
    input.moveMouse({10, 20});
    input.pressMouseButton(MouseButton::Left);
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(input.mouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 20}));
    input.moveMouse({30, 5});
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 20})) << "a move waits for the next frame";
    // These are two different buttons, so both edges show in the same frame; only events of one
    // button have to wait for each other.
    input.releaseMouseButton(MouseButton::Left);
    input.pressMouseButton(MouseButton::Right);
    input.beginFrame();
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(input.mousePosition(), (Vec2{30, 5}));
    // With no new events the left button's up edge is gone after its one frame, while the right
    // button stays held.
    input.beginFrame();
    EXPECT_FALSE(input.mouseButtonUp(MouseButton::Left));
    EXPECT_TRUE(input.mouseButtonHeld(MouseButton::Right));
}

TEST(Input, WheelTurnsAddUpForOneFrame) {
    Input input;
    input.scrollMouse({0, 1});
    input.scrollMouse({0, 2});
    // The two turns add up to 1 + 2 = 3. The next frame starts again from zero, so no turn is
    // counted twice.
    input.beginFrame();
    EXPECT_EQ(input.mouseScroll(), (Vec2{0, 3}));
    input.beginFrame();
    EXPECT_EQ(input.mouseScroll(), (Vec2{}));
}

// A finger event fed before a frame: kind, id, position.
struct FingerEvent {
    // Kind c uses only the id, and kind x uses neither id nor place.
    char kind; // b began, m moved, e ended, c canceled, x all released
    int id;
    Vec2 at;
};

// The parts of a touch that the tests compare, copied out so that whole lists can be checked with
// one equality.
struct SeenTouch {
    int id;
    Phase phase;
    // The delta is the way moved since the frame before, not since the last event.
    Vec2 position, delta;
    bool operator==(const SeenTouch&) const = default;
};

// The phase is printed as the number of its enumerator.
std::ostream& operator<<(std::ostream& out, const SeenTouch& t) {
    return out << "{id " << t.id << ", phase " << static_cast<int>(t.phase) << ", at " << t.position.x << ","
               << t.position.y << ", delta " << t.delta.x << "," << t.delta.y << "}";
}

// One inner list for each frame, in both tables, and again both must have the same length. The
// touches are compared in order, so the order in which fingers came down is part of what is
// checked.
struct TouchScript {
    const char* what;
    std::vector<std::vector<FingerEvent>> feeds;
    std::vector<std::vector<SeenTouch>> expected;
};

void PrintTo(const TouchScript& script, std::ostream* out) {
    *out << script.what;
}

void feed(Input& input, const FingerEvent& e) {
    switch (e.kind) {
    case 'b':
        input.touchBegan(e.id, e.at);
        break;
    case 'm':
        input.touchMoved(e.id, e.at);
        break;
    case 'e':
        input.touchEnded(e.id, e.at);
        break;
    case 'c':
        input.touchCanceled(e.id);
        break;
    case 'x':
        input.releaseAll();
        break;
    }
}

class TouchPhases : public testing::TestWithParam<TouchScript> {};

TEST_P(TouchPhases, FollowTheFingers) {
    Input input;
    const TouchScript& script = GetParam();
    for (std::size_t frame = 0; frame < script.feeds.size(); ++frame) {
        for (const FingerEvent& e : script.feeds[frame])
            feed(input, e);
        // One call for each inner list, also for an empty one: that is how a finger at rest
        // becomes Stationary and an ended one disappears.
        input.beginFrame();
        std::vector<SeenTouch> seen;
        for (const Touch& t : input.touches())
            seen.push_back({static_cast<int>(t.id), t.phase, t.position, t.delta});
        EXPECT_EQ(seen, script.expected[frame]) << script.what << ", frame " << frame;
        EXPECT_EQ(input.touchCount(), static_cast<int>(seen.size()));
    }
}

// A finger shows one phase a frame. Moves within a frame merge: (10, 10) by way of (12, 15) to
// (14, 20) is one Moved with delta (4, 10). A move before the first frame only shifts where the
// touch begins, with no delta. What cannot show yet waits: a tap between frames is Began, then
// Ended; an id used again shows the old touch's end before the new one begins; and a finger that
// came down just before the focus was lost is Began first and Canceled a frame later.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhases,
    testing::Values(
        TouchScript{
            "touch, rest, move, lift",
            {{{'b', 1, {10, 10}}}, {}, {{'m', 1, {12, 15}}, {'m', 1, {14, 20}}}, {{'e', 1, {14, 20}}}, {}},
            {{{1, Phase::Began, {10, 10}, {}}},
             {{1, Phase::Stationary, {10, 10}, {}}},
             {{1, Phase::Moved, {14, 20}, {4, 10}}},
             {{1, Phase::Ended, {14, 20}, {}}},
             {}}},
        TouchScript{"lifted where it moved to",
                    {{{'b', 1, {0, 0}}}, {{'e', 1, {5, 0}}}},
                    {{{1, Phase::Began, {0, 0}, {}}}, {{1, Phase::Ended, {5, 0}, {5, 0}}}}},
        TouchScript{"tap between two frames",
                    {{{'b', 7, {3, 4}}, {'e', 7, {3, 4}}}, {}, {}},
                    {{{7, Phase::Began, {3, 4}, {}}}, {{7, Phase::Ended, {3, 4}, {}}}, {}}},
        TouchScript{"moved before its first frame",
                    {{{'b', 7, {3, 4}}, {'m', 7, {6, 8}}}, {}},
                    {{{7, Phase::Began, {6, 8}, {}}}, {{7, Phase::Stationary, {6, 8}, {}}}}},
        TouchScript{"finger id reused at once",
                    {{{'b', 1, {0, 0}}}, {{'e', 1, {0, 0}}, {'b', 1, {50, 50}}}, {}},
                    {{{1, Phase::Began, {0, 0}, {}}},
                     {{1, Phase::Ended, {0, 0}, {}}},
                     {{1, Phase::Began, {50, 50}, {}}}}},
        TouchScript{"two fingers in touch order, second moving",
                    {{{'b', 5, {100, 0}}}, {{'b', 2, {0, 100}}}, {{'m', 2, {0, 90}}}},
                    {{{5, Phase::Began, {100, 0}, {}}},
                     {{5, Phase::Stationary, {100, 0}, {}}, {2, Phase::Began, {0, 100}, {}}},
                     {{5, Phase::Stationary, {100, 0}, {}}, {2, Phase::Moved, {0, 90}, {0, -10}}}}},
        TouchScript{"canceled by the system",
                    {{{'b', 1, {1, 1}}}, {{'c', 1, {}}}, {}},
                    {{{1, Phase::Began, {1, 1}, {}}}, {{1, Phase::Canceled, {1, 1}, {}}}, {}}},
        TouchScript{"focus lost with one old and one new finger",
                    {{{'b', 1, {1, 1}}}, {{'b', 2, {2, 2}}, {'x', 0, {}}}, {}, {}},
                    {{{1, Phase::Began, {1, 1}, {}}},
                     {{1, Phase::Canceled, {1, 1}, {}}, {2, Phase::Began, {2, 2}, {}}},
                     {{2, Phase::Canceled, {2, 2}, {}}},
                     {}}},
        TouchScript{"events of unknown fingers are ignored", {{{'m', 9, {1, 1}}, {'e', 9, {1, 1}}}}, {{}}}));

TEST(Input, FocusLostReleasesKeysAndButtons) {
    Input input;
    input.pressKey(Key::Space);
    input.pressMouseButton(MouseButton::Left);
    input.beginFrame();
    // Losing the focus brings no release events of its own, so this call makes them; the next
    // frame then shows ordinary up edges.
    input.releaseAll();
    input.beginFrame();
    EXPECT_TRUE(input.keyUp(Key::Space));
    EXPECT_FALSE(input.keyHeld(Key::Space));
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
}

// The keys held together during one frame, and the tilt they must give.
struct TiltCase {
    std::vector<Key> held;
    Vec3 expected;
};

void PrintTo(const TiltCase& c, std::ostream* out) {
    *out << c.held.size() << " keys held, tilt " << c.expected.x << "," << c.expected.y;
}

class TiltFromArrows : public testing::TestWithParam<TiltCase> {};

// No sensor is announced here, and a new service reports none, so the tilt comes from the arrows.
TEST_P(TiltFromArrows, WhenThereIsNoSensor) {
    Input input;
    for (Key key : GetParam().held)
        input.pressKey(key);
    input.beginFrame();
    EXPECT_FALSE(input.hasTiltSensor());
    EXPECT_EQ(input.tilt(), GetParam().expected);
}

// Each arrow adds a full 1 on its axis. Left and right together cancel out to 0, and left with up
// gives (-1, 1), which is not shortened to length 1.
INSTANTIATE_TEST_SUITE_P(Input, TiltFromArrows,
                         testing::Values(TiltCase{{}, {0, 0, 0}}, TiltCase{{Key::LeftArrow}, {-1, 0, 0}},
                                         TiltCase{{Key::RightArrow}, {1, 0, 0}},
                                         TiltCase{{Key::UpArrow}, {0, 1, 0}},
                                         TiltCase{{Key::DownArrow}, {0, -1, 0}},
                                         TiltCase{{Key::LeftArrow, Key::UpArrow}, {-1, 1, 0}},
                                         TiltCase{{Key::LeftArrow, Key::RightArrow}, {0, 0, 0}},
                                         TiltCase{{Key::Space}, {0, 0, 0}}));

// Without a sensor the mouse tilts by how far it moved since the last frame, and
// stops tilting when it stops; the arrows add to it, within -1..1.
TEST(Input, MouseMotionTiltsLikeTheArrowsWhenThereIsNoSensor) {
    Input input;
    input.moveMouse({100, 100});
    // This frame sets the place from which the next motion is measured, so its own tilt is not
    // checked.
    input.beginFrame();
    // Half of mouseTiltPixels to the right gives 0.5. Three times as much downwards would give -3
    // and is cut to -1.
    input.moveMouse({100 + Input::mouseTiltPixels / 2, 100 - Input::mouseTiltPixels * 3});
    input.beginFrame();
    EXPECT_EQ(input.tilt(), (Vec3{0.5f, -1, 0}));
    input.beginFrame();
    EXPECT_EQ(input.tilt(), (Vec3{0, 0, 0})) << "a mouse at rest does not tilt";
    input.pressKey(Key::RightArrow);
    // The mouse stood half of mouseTiltPixels right of 100, so this moves it the other half: 0.5,
    // and 1 from the arrow, is 1.5, cut to 1.
    input.moveMouse({100 + Input::mouseTiltPixels, 100});
    input.beginFrame();
    EXPECT_EQ(input.tilt().x, 1) << "arrow and mouse together stay within a full tilt";

    Input sensor;
    // The sensor is announced but has given no reading, so the tilt stays at zero instead of
    // falling back on the mouse.
    sensor.setTiltSensor(true);
    sensor.moveMouse({500, 0});
    sensor.beginFrame();
    EXPECT_EQ(sensor.tilt(), (Vec3{0, 0, 0})) << "a real sensor is not overridden by the mouse";
}

TEST(Input, SensorReadingWinsOverTheArrows) {
    Input input;
    input.setTiltSensor(true);
    // The reading must come back unchanged, its z included; the left arrow would otherwise pull x
    // towards -1.
    input.setTilt({0.25f, -0.5f, -0.8f});
    input.pressKey(Key::LeftArrow);
    input.beginFrame();
    EXPECT_TRUE(input.hasTiltSensor());
    EXPECT_EQ(input.tilt(), (Vec3{0.25f, -0.5f, -0.8f}));
}

// Behaviours find the service on the engine and see a key press in exactly one frame.
TEST(Input, BehaviourSeesEscapeDownInOneFrameOfTheEngine) {
    class BackKeyCounter : public Behaviour {
      public:
        void update() override {
            Input& input = *engine().system<Input>();
            // A flag adds 1 for each frame in which it is true, so the sums count frames.
            downs += input.keyDown(Key::Escape);
            helds += input.keyHeld(Key::Escape);
        }
        int downs = 0, helds = 0;
    };
    test::TestEngine test;
    // The same service that the behaviour looks up on the engine, so keys pressed here reach it.
    Input& input = *test.engine().system<Input>();
    BackKeyCounter* counter = nullptr;
    test.start("Menu",
               [&](Scene& scene) { counter = &scene.createObject("Boton").addComponent<BackKeyCounter>(); });
    test.frames(2);
    input.pressKey(Key::Escape);
    // The key stays down for three frames: all three count as held, but only the first as down.
    // The frames after the release add nothing to either sum.
    test.frames(3);
    input.releaseKey(Key::Escape);
    test.frames(2);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->helds, 3);
}

} // namespace
