/*
 * Checks input scripts in two stages: what the parser accepts, refuses and computes as the last
 * due time, and how a player acts a parsed script out on a running engine. The playing tests hand
 * the script to the player, step the engine frame by frame and read the finger back from the input
 * service. They count frames exactly, at 60 a second, and allow for the two frames that pass
 * before a scripted event shows.
 */
#include "platform/host/InputScript.h"
#include "platform/host/InputScriptError.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/input/Input.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace perico;

TEST(InputScript, RefusesTimesLengthsAndPlacesThatAreNoFiniteSecondsNamingTheLine) {
    test::TemporaryFolder folder;
    struct Case {
        std::string line;
        const char* named;
    };
    const Case cases[] = {
        {"nan tap 1 1", "\"nan\" is not a time"},
        {"inf tap 1 1", "\"inf\" is not a time"},
        {"-1 tap 1 1", "\"-1\" is not a time"},
        {"+-0.5 tap 1 1", "\"-0.5\" is not a time"},
        {"1e999 tap 1 1", "\"1e999\" is not a time"},
        {"0 drag 1 1 2 2 nan", "\"nan\" is not a duration"},
        {"0 drag 1 1 2 2 -3", "\"-3\" is not a duration"},
        {"0 drag 1 1 2 2 inf", "\"inf\" is not a duration"},
        {"0 wait \"Boton\" active -1", "\"-1\" is not a duration"},
        {"0 tap nan 3", "\"nan\" is not a number"},
        {"0 tap 1e300 3", "a place beyond"},
        {"0 screenshot /no/such/dir/x.png", "/no/such/dir/x.png: the folder /no/such/dir does not exist"},
        {"0 screenshot " + folder.path().string(), "it is a folder"},
        {"0 b\xffrk", "unknown action \"b\\xffrk\""},
        {"0 key f13",
         "unknown key \"f13\" (escape, back, left, right, up, down, space, enter, f11, backspace, 0 to 9)"},
        {"0 key \u00f1", "unknown key \"\u00f1\""},
        {"0 key 10", "unknown key \"10\""},
        {"1 tap \"ButtonAceptar", "an unclosed quote"},
        {"1 wait \"Boton active 2", "an unclosed quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            InputScript::parse("# a comment\n1 key escape\n" + c.line + "\n", "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& error) {
            std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the message begins with file and line.
            EXPECT_EQ(message.rfind("s.txt:3: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.named), std::string::npos) << message;
        }
    }
    // The accepted edges: lengths of zero, a step of +0, and a picture that does not exist yet in
    // a folder that does.
    EXPECT_NO_THROW(InputScript::parse("0 drag 1 1 2 2 0\n+0 screenshot " +
                                       (folder.path() / "a.png").string() + "\n0 wait \"B\" active 0\n"));
}

TEST(InputScript, TheLastActionIsDueWhenEveryWaitEndsAtOnce) {
    EXPECT_FALSE(InputScript::parse("# nothing\n").lastDue());
    // The tap is at 1 and the wait at 1 + 2 = 3. Taken to end at once, it makes 0.5 mean 3.5, and
    // +1 gives 4.5.
    auto due = InputScript::parse("1 tap 1 1\n+2 wait \"B\" active 30\n0.5 key back\n+1 key f11\n").lastDue();
    ASSERT_TRUE(due);
    EXPECT_DOUBLE_EQ(due->time, 4.5) << "after a wait, times count from its end";
    EXPECT_EQ(due->line, 4);
}

// A finger that the script moves, read back frame by frame from the input service.
class Played : public ::testing::Test {
  protected:
    void play(const std::string& script) {
        test.start("A", [](Scene& scene) { scene.createObject("o"); });
        // Scripts count y from the top and the input service from the bottom, so with a height of
        // 100 a script's y of 40 reads back as 60.
        test.engine().setScreenSize({100, 100});
        player = &test.engine().addSystem<InputScriptPlayer>(InputScript::parse(script));
    }
    std::optional<Vec2> finger() {
        const Input* input = test.engine().system<Input>();
        if (input->touchCount() == 0) return std::nullopt;
        return input->touch(0).position;
    }

    test::TestEngine test;
    InputScriptPlayer* player = nullptr;
};

TEST_F(Played, ADragMovesTheFingerOneStepAFrameAndLiftsItAtTheEnd) {
    play("0 drag 0 100 60 40 1\n"); // from the bottom left towards the top right, in one second
    // The input service shows each frame's events from the next frame on.
    test.frames(2);
    // The drag covers 60 pixels each way in 60 frames, so step n finds the finger at (n, n).
    for (int step = 1; step <= 60; ++step) {
        test.frames(1);
        ASSERT_TRUE(finger()) << step;
        EXPECT_NEAR(finger()->x, step, 1e-3) << step;
        EXPECT_NEAR(finger()->y, step, 1e-3) << step;
    }
    test.frames(3);
    EXPECT_FALSE(finger());
    EXPECT_TRUE(player->finished());
}

TEST_F(Played, AVeryLongDragKeepsOneStepAFrameAndATapStillComesInOrder) {
    play("0 drag 0 100 100 100 10000\n0.5 key escape\n");
    test.frames(122);
    ASSERT_TRUE(finger());
    // 10000 seconds are 600000 steps. Of the 122 frames two are the delay, so 120 steps show: 100
    // * 120 / 600000 = 0.02.
    EXPECT_NEAR(finger()->x, 100.0 * 120 / 600000, 1e-4);
    EXPECT_FALSE(player->finished());
    EXPECT_FALSE(player->failure());
}

TEST_F(Played, ATapDuringADragLiftsTheDragFirstAndTheDragDoesNotComeBack) {
    play("0 drag 0 100 60 40 1\n0.5 tap 90 10\n");
    test.frames(33); // the tap is due at frame 30 and shows two frames later
    ASSERT_TRUE(finger());
    EXPECT_NEAR(finger()->x, 90, 1e-3) << "the finger is the tap's, not the drag's";
    EXPECT_EQ(test.engine().system<Input>()->touchCount(), 1);
    test.frames(10);
    EXPECT_FALSE(finger()) << "the tap's release lifts it, and the drag's moves are over";
    // This brings the count to 83 frames, past frame 60 where the drag would have ended.
    test.frames(40);
    EXPECT_FALSE(finger()) << "nor does the drag's own release press anything";
    EXPECT_TRUE(player->finished());
}
