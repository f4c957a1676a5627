// Strokes on the board: points, wipes, erasing, and what a touch that starts on a
// button does. The board's letter is a straight stroke of 40 checkpoints along y = 0.

#include "Scripts/Abecedario/VerificaTrazoLetrasABC.h"
#include "platform/ui/Slider.h"
#include "platform/world/LineRenderer.h"
#include "tests/letters/TraceBoard.h"

#include <gtest/gtest.h>

using letters::TraceBoard;
using perico::Vec2;

// The distance that decides is the one from the last recorded point, not from the finger's
// previous position.
TEST(Drawing, MovesOfATenthOrLessAndARestingFingerAddNoPoints) {
    TraceBoard board;
    board.press({-1.5f, 0});
    board.moveTo({-1.4f, 0});
    ASSERT_EQ(board.strokes().size(), 1u);
    const int first = board.strokePoints(0);
    EXPECT_EQ(first, 1);
    // With the last point at -1.4, these two moves are 0.04 and 0.09 away from it, so neither adds
    // a point; the ten still frames after them must not add one either.
    board.moveTo({-1.36f, 0});
    board.moveTo({-1.31f, 0});
    board.frames(10);
    EXPECT_EQ(board.strokePoints(0), first) << "each move is within 0.1 of the last point";
    // This is only 0.06 from the previous finger position but 0.15 from the recorded point, so the
    // stroke gains exactly one point.
    board.moveTo({-1.25f, 0});
    EXPECT_EQ(board.strokePoints(0), first + 1);
}

TEST(Drawing, AStrokeThatLeavesTheLetterIsWipedAndTheEarlierOnesStay) {
    TraceBoard board;
    board.stroke({-2, 0}, {-0.8f, 0});
    // A copy, not a reference, so that it still holds the first stroke's checkpoints when the
    // checker's own list changes below.
    const auto counted = board.checker().points;
    ASSERT_GT(counted.size(), 5u);
    const int firstPoints = board.strokePoints(0);

    board.press({0, 0});
    // The finger climbs to 1.5 in steps of 0.05, well past the 0.375 radius of the board's pen, so
    // the pen no longer touches the letter at the end.
    for (float y = 0.05f; y <= 1.5f; y += 0.05f)
        board.moveTo({0, y});
    board.frames(2);
    EXPECT_TRUE(VerificaTrazoLetrasABC::trazoIncorrecto);
    EXPECT_EQ(board.strokePoints(1), 0) << "the stroke outside the letter is wiped";
    EXPECT_EQ(board.strokePoints(0), firstPoints);
    EXPECT_EQ(board.checker().points, counted) << "its checkpoints are given back";
    // There is one entry per stroke: the wiped stroke keeps its place with a count of 0 instead of
    // disappearing from the list.
    EXPECT_EQ(board.checker().pointsCount, (std::vector<int>{static_cast<int>(counted.size()), 0}));

    // Back inside, the same stroke grows again and counts again.
    board.moveTo({0, 0.2f});
    // The finger was never lifted, so these moves extend stroke 1 and do not start a third.
    board.moveTo({0.3f, 0});
    board.moveTo({0.6f, 0});
    board.frames(2);
    EXPECT_FALSE(VerificaTrazoLetrasABC::trazoIncorrecto);
    EXPECT_GT(board.strokePoints(1), 0);
    EXPECT_GT(board.checker().points.size(), counted.size());
    board.lift();
}

TEST(Drawing, TheStrokeAfterTheLastAllowedOneErasesTheBoardAndTheScore) {
    TraceBoard board;
    // The strokes start at -2, -1.3, -0.6, 0.1 and 0.8 and are 0.5 long, so each passes over six
    // checkpoints: at least 30 of 40, enough for the 0.5 asked below.
    for (int i = 0; i < TraceBoard::maxDraws; ++i) {
        float x = -2 + 0.7f * static_cast<float>(i);
        board.stroke({x, 0}, {x + 0.5f, 0}, 8);
    }
    ASSERT_EQ(board.strokes().size(), static_cast<std::size_t>(TraceBoard::maxDraws));
    // The bar moves towards the score over several frames, so it needs time before its value means
    // anything.
    board.frames(20);
    ASSERT_GT(board.checker().percentage, 0.5f);
    ASSERT_GT(board.bar().value(), 0.5f);

    board.press({1.5f, 2}); // away from the letter: the fresh stroke has counted nothing yet
    board.frames(1);
    EXPECT_EQ(board.strokes().size(), 1u);
    EXPECT_EQ(board.checker().percentage, 0);
    EXPECT_EQ(board.bar().value(), 0);
    EXPECT_TRUE(board.checker().points.empty());
    // The single zero belongs to the fresh stroke; the entries of the five erased ones are gone.
    EXPECT_EQ(board.checker().pointsCount, std::vector<int>{0});
    board.lift();
}

TEST(Drawing, ATouchThatBeginsOnAButtonNeverDraws) {
    TraceBoard board;
    board.stroke({-2, 0}, {-1.5f, 0}, 6);
    const auto counted = board.checker().points;
    // The finger goes down on the button and then slides along the letter, where the same moves
    // would count checkpoints if the touch had been allowed to draw.
    board.pressButton();
    for (float x = -1.2f; x <= 1.5f; x += 0.1f)
        board.moveTo({x, 0});
    board.frames(2);
    EXPECT_EQ(board.strokes().size(), 1u) << "no new stroke";
    EXPECT_EQ(board.checker().points, counted) << "nor a longer old one";
    board.lift();
}
