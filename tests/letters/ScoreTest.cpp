// The trace score: checkpoints counted once across strokes, a wiped stroke's given
// back, the bar, and the percentage on the completion screen.

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/letters/TraceBoard.h"

#include <gtest/gtest.h>

#include <cmath>

using letters::TraceBoard;

TEST(Score, ATraceOverTheWholeLetterIsAHundredAndRetracingAddsNothing) {
    TraceBoard board;
    // The stroke begins 0.05 before the first checkpoint at -2 and ends 0.05 past the last at 1.9.
    // Its 4 units in 40 steps make moves of 0.1, the same as the spacing of the checkpoints.
    board.stroke({-2.05f, 0}, {1.95f, 0}, 40);
    EXPECT_EQ(board.checker().totalCheckPoints, TraceBoard::letterPoints);
    EXPECT_FLOAT_EQ(board.checker().percentage, 1);
    board.stroke({1.95f, 0}, {-2.05f, 0}, 40);
    EXPECT_FLOAT_EQ(board.checker().percentage, 1);
    EXPECT_EQ(board.checker().points.size(), static_cast<std::size_t>(TraceBoard::letterPoints));
    board.frames(15);
    EXPECT_FLOAT_EQ(board.bar().value(), 1) << "the bar has caught up after 0.2 s";
}

TEST(Score, AWipedStrokeGivesItsCheckpointsBackAndTheyCountAgainLater) {
    TraceBoard board;
    board.stroke({-2.05f, 0}, {-0.05f, 0}, 20);
    const float half = board.checker().percentage;
    EXPECT_NEAR(half, 0.5f, 0.08f);

    // Three checkpoints further on, then out of the letter.
    board.press({0.05f, 0});
    board.moveTo({0.15f, 0});
    board.moveTo({0.25f, 0});
    board.moveTo({0.3f, 0});
    board.frames(15);
    ASSERT_GT(board.checker().percentage, half);
    for (float y = 0.1f; y <= 1.2f; y += 0.1f)
        board.moveTo({0.3f, y});
    board.lift();
    EXPECT_EQ(board.checker().points.size(),
              static_cast<std::size_t>(std::lround(half * TraceBoard::letterPoints)));
    EXPECT_FLOAT_EQ(board.checker().percentage, half) << "the score drops with the wiped stroke at once";
    board.checker().CheckCompleteDraw();
    EXPECT_EQ(board.checker().textPercentageDraw->text(), std::to_string(std::lround(half * 100)) + "%")
        << "¡Listo! shows what still counts";
    board.checker().screenCompleteDraw->setActive(false);
    board.frames(15);
    EXPECT_FLOAT_EQ(board.bar().value(), half) << "and the bar follows it down";

    board.stroke({-0.2f, 0}, {1.95f, 0}, 25);
    EXPECT_FLOAT_EQ(board.checker().percentage, 1) << "and never passes a hundred";
}

// A finger is sampled once a frame: a quick stroke jumps further between samples
// than the verifier reaches, and the checkpoints on the way count all the same.
TEST(Score, AQuickStrokeCountsTheCheckpointsBetweenItsSamples) {
    for (int steps : {4, 8, 18}) {
        TraceBoard board;
        board.stroke({-2.05f, 0}, {1.95f, 0}, steps);
        EXPECT_FLOAT_EQ(board.checker().percentage, 1) << steps << " samples";
        EXPECT_EQ(board.checker().points.size(), static_cast<std::size_t>(TraceBoard::letterPoints)) << steps;
    }
    TraceBoard board;
    board.press({-2.05f, 0});
    board.moveTo({-1.05f, 0});
    board.moveTo({-1.05f, 1.5f}); // out of the letter: the stroke is wiped
    board.moveTo({1.95f, 1.5f});  // a jump outside counts nothing
    board.frames(2);
    board.lift();
    EXPECT_TRUE(board.checker().points.empty());
}

TEST(Score, TheCompletionScreenShowsTheRoundedPercentageOnlyWhenSomethingCounted) {
    struct Case {
        float share;
        const char* shown; // nullptr: no screen
    };
    const Case cases[] = {{0, nullptr}, {1.0f / 40, "3%"}, {0.5f, "50%"}, {39.0f / 40, "98%"}, {1, "100%"}};
    for (const Case& c : cases) {
        TraceBoard board;
        board.checker().percentage = c.share;
        board.checker().CheckCompleteDraw();
        auto& screen = board.checker().screenCompleteDraw.require();
        EXPECT_EQ(screen.activeSelf(), c.shown != nullptr) << c.share;
        if (c.shown) {
            EXPECT_EQ(board.checker().textPercentageDraw->text(), c.shown);
        }
    }
}

TEST(Score, ResetClearsTheCountAndTheBarAtOnce) {
    TraceBoard board;
    board.stroke({-2.05f, 0}, {-0.05f, 0}, 20);
    board.checker().Reset();
    EXPECT_EQ(board.bar().value(), 0);
    board.frames(15);
    EXPECT_EQ(board.bar().value(), 0) << "no animation carries the old score back";
    board.stroke({0.05f, 0}, {0.3f, 0}, 5);
    // The new stroke covers 0.25 units, only a few checkpoints, while 0.2 stands for 8 of 40. Had
    // the 20 or so from before the reset remained, the score would be above one half.
    EXPECT_LT(board.checker().percentage, 0.2f) << "the old strokes' count is gone";
}
