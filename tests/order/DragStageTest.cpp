/*
 * Drives the cards of the Order test through whole drags on a simulated screen and checks what a
 * drag does to the card, its slot, the next card and two class-wide counters, placed cards and
 * mistakes. A test builds a DragStage, may alter it, activates it, waits until the card is grown
 * and then moves the pointer. Moves that take a condition stop in the frame it comes true, so the
 * checks behind them read that very frame. The parameterised tests vary the look of one slot and
 * the place of the home.
 */
#include "tests/order/DragStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DragAndDropSilabas.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/order/OrderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace perico;
using namespace perico::test;

namespace {

Color imageColour(const SceneObject& object) {
    return object.getComponent<Image>()->color();
}
Color textColour(const SceneObject& object) {
    return object.getComponentInChildren<Text>(true)->color();
}

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// The counter is static, so the lambdas given to moveTo() can poll it each frame without a
// capture.
int& mistakes() {
    return ControlDeAprendizaje::mistakesCounter;
}
int placedCards() {
    return DragAndDropSilabas::CuentaSilabasColocadasAprende;
}

// Frames until the card stands at its home, at most a second.
int framesUntilHome(DragStage& stage, int card) {
    // The position is read before a frame is run, so a card already at home gives 0. The
    // comparison is exact and holds only because a glide ends on the home position itself; one
    // that stopped a hair short would give -1.
    for (int frame = 0; frame <= 60; ++frame) {
        if (stage.anchoredPosition(card) == stage.home()) return frame;
        stage.test.frames(1);
    }
    return -1;
}

} // namespace

TEST(OrderDragSetUp, OnlyTheFirstCardComesUpEveryCardInARandomDarkColourThatMarksItsSlot) {
    DragStage stage;
    stage.activate();

    Random sameDraws(1234); // the test platform's seed: r, g, b of each card in hierarchy order
    for (int k = 0; k < DragStage::cards; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        const DragAndDropSilabas& card = stage.behaviour(k);
        // Declarators are initialised left to right, so the draws come as r, g, b. Written as
        // function arguments they could be evaluated in another order and the colours would no
        // longer match.
        const int r = sameDraws.range(0, 150), g = sameDraws.range(0, 150), b = sameDraws.range(0, 150);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array<int, 3>{card.r, card.g, card.b}), (std::array<int, 3>{r, g, b}));
        const Color drawn{r / 255.0f, g / 255.0f, b / 255.0f, 1};
        EXPECT_EQ(imageColour(stage.card(k)), drawn);
        EXPECT_EQ(textColour(stage.card(k)), Color::white());
        EXPECT_EQ(textColour(stage.slot(k)), drawn) << "the slot it was made for shows the card's colour";
        EXPECT_EQ(imageColour(stage.slot(k)), Color::white()) << "the slot stays free";
        EXPECT_EQ(card.posInicialSilaba, stage.home());
        EXPECT_EQ(stage.card(k).activeSelf(), k == 0);
    }
}

TEST(OrderDragSetUp, TheFirstCardGrowsInWithinAThirdOfASecond) {
    DragStage stage;
    stage.activate();
    Transform& card = stage.card(0).transform();
    for (int n = 1; n <= 20; ++n) {
        stage.test.frames(1);
        // A twentieth is added each frame: 0.35 in frame 7 and 1 in frame 20, a third of a second
        // at 60 frames.
        const float expected = std::min(1.0f, 0.05f * static_cast<float>(n));
        ASSERT_NEAR(card.localScale().x, expected, 1e-5) << "frame " << n;
        ASSERT_EQ(card.localScale(), (Vec3{card.localScale().x, card.localScale().x, card.localScale().x}));
    }
    EXPECT_EQ(card.localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(stage.behaviour(0).animar);
}

TEST(OrderDrag, ACardOnItsFreeSlotSnapsColoursTheSlotShrinksAwayAndBringsUpTheNext) {
    DragStage stage;
    stage.activate();
    stage.waitGrown(0);
    stage.press(0);
    stage.moveTo({-24, stage.home().y});
    EXPECT_TRUE(stage.cardVoice(0).isPlaying()) << "picking the card up says its syllable";
    stage.moveTo({-400, stage.home().y});
    expectNear(stage.anchoredPosition(0), {-400, stage.home().y}, "the card follows the finger");

    DragAndDropSilabas& card = stage.behaviour(0);
    // Stopping in the frame of placement matters for the rest: the scale of 0.95 below is one
    // shrink step of 0.05, and the countdown to the card's disappearance starts here.
    ASSERT_TRUE(stage.moveTo(DragStage::slotAt(0), [&] { return card.silabaCorrectaColocada; }));
    expectNear(stage.anchoredPosition(0), DragStage::slotAt(0), "it snaps onto the slot");
    EXPECT_EQ(placedCards(), 1);
    EXPECT_EQ(mistakes(), 0);
    EXPECT_EQ(imageColour(stage.slot(0)), imageColour(stage.card(0)));
    EXPECT_EQ(textColour(stage.slot(0)), Color::white());
    EXPECT_FALSE(stage.card(0).getComponent<Collider2D>()->enabled());
    EXPECT_FALSE(card.permiteArrastrarSilaba);
    EXPECT_TRUE(stage.card(1).activeSelf()) << "the next card comes up at once";

    // It shrinks away in a third of a second and goes when its syllable has been said, plus 0.1 s.
    EXPECT_NEAR(stage.card(0).transform().localScale().x, 0.95f, 1e-5);
    // 0.41 s is 24.6 frames, so the card goes in frame 25. The loop covers frames 1 to 24, by
    // which time 20 shrink steps have brought the scale to 0.
    const int goneAfter = framesUntil(0.31 + 0.1);
    for (int n = 1; n < goneAfter; ++n) {
        stage.test.frames(1);
        ASSERT_TRUE(stage.card(0).activeSelf()) << "frame " << n;
    }
    EXPECT_EQ(stage.card(0).transform().localScale(), (Vec3{0, 0, 0}));
    stage.test.frames(1);
    EXPECT_FALSE(stage.card(0).activeSelf());

    // The finger still held: the placed card follows it no more.
    stage.moveTo({-300, 200});
    stage.release();
    expectNear(stage.anchoredPosition(0), DragStage::slotAt(0), "it stays where it was placed");
    EXPECT_EQ(placedCards(), 1);
}

TEST(OrderDrag, ACardLetGoAwayFromTheSlotsGlidesHomeInAThirdOfASecond) {
    DragStage stage;
    stage.activate();
    stage.waitGrown(0);
    stage.press(0);
    stage.moveTo({300, -100});
    stage.release();
    // Home is (0, -250), so the whole way is (-300, -150) and a twentieth of it leads to (285,
    // -107.5). release() has already run that first frame.
    const Vec2 from{300, -100};
    // Each frame it covers the share f of what is left, f growing by 0.05 a frame.
    expectNear(stage.anchoredPosition(0), from + (stage.home() - from) * 0.05f,
               "the first frame of the glide");
    const int frames = framesUntilHome(stage, 0);
    // The share f reaches 1 in the twentieth frame and one has been spent, which leaves 19; the
    // range allows a frame either way.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 20);
    EXPECT_EQ(mistakes(), 0);
    EXPECT_FALSE(stage.behaviour(0).animar);
}

TEST(OrderDrag, CrossingASlotOfAnotherSyllableCountsAMistakeAndSendsTheCardHomeAtOnce) {
    DragStage stage;
    stage.activate();
    stage.waitGrown(0);
    stage.press(0);
    // Up between columns 1 and 2, then along row A towards slot 0 ("ma"), over slot 1 ("me").
    stage.moveTo({-100, stage.home().y});
    stage.moveTo({-100, DragStage::rowA});
    // Card and slot are both 80 wide, so they meet when their centres are 80 apart: slot 1 stands
    // at -200, hence contact at x -120. The bound of -130 leaves room for the step that crosses
    // that line.
    ASSERT_TRUE(stage.moveTo(DragStage::slotAt(0), [] { return mistakes() == 1; }));
    const Vec2 touchedAt = stage.anchoredPosition(0);
    EXPECT_GT(touchedAt.x, -130);
    EXPECT_FALSE(stage.behaviour(0).empiezaArrastrar);

    // The finger goes on to slot 0; the card does not follow, it glides home.
    stage.moveTo(DragStage::slotAt(0));
    // The rest of the finger's way, some 280 units, outlasts the glide, so the card is already
    // home although the pointer is still down.
    EXPECT_EQ(stage.anchoredPosition(0), stage.home());
    stage.release();
    EXPECT_EQ(mistakes(), 1);
    EXPECT_EQ(placedCards(), 0);
    EXPECT_FALSE(stage.card(1).activeSelf());
    EXPECT_EQ(imageColour(stage.slot(1)), Color::white());

    stage.place(0, 0);
    EXPECT_TRUE(stage.behaviour(0).silabaCorrectaColocada) << "the card can be tried again";
    EXPECT_EQ(mistakes(), 1);
}

namespace {

struct SlotCase {
    const char* name;
    Color colour;
    std::string syllable;
    bool right;
};

std::ostream& operator<<(std::ostream& out, const SlotCase& c) {
    return out << c.name;
}

class OrderDragSlot : public ::testing::TestWithParam<SlotCase> {};

} // namespace

// Card 0 ("ma") dropped straight onto slot 0, made as the case says.
TEST_P(OrderDragSlot, OnlyAWhiteSlotWithTheCardsSyllableTakesIt) {
    const SlotCase& c = GetParam();
    DragStage stage;
    stage.slot(0).getComponent<Image>()->setColor(c.colour);
    stage.slot(0).getComponentInChildren<Text>(true)->setText(c.syllable);
    stage.activate();
    stage.waitGrown(0);
    stage.press(0);
    stage.moveTo({-400, stage.home().y});
    // Either outcome ends the move. Waiting for placement alone would send a refused card's finger
    // on to the slot's centre and then fail here.
    ASSERT_TRUE(stage.moveTo(DragStage::slotAt(0),
                             [&] { return stage.behaviour(0).silabaCorrectaColocada || mistakes() > 0; }));
    stage.release();
    stage.test.frames(30);

    EXPECT_EQ(stage.behaviour(0).silabaCorrectaColocada, c.right);
    EXPECT_EQ(placedCards(), c.right ? 1 : 0);
    EXPECT_EQ(mistakes(), c.right ? 0 : 1);
    EXPECT_EQ(stage.card(1).activeSelf(), c.right);
    if (c.right) {
        EXPECT_EQ(imageColour(stage.slot(0)), imageColour(stage.card(0)));
    } else {
        EXPECT_EQ(imageColour(stage.slot(0)), c.colour) << "a refused card leaves the slot as it was";
        EXPECT_EQ(stage.anchoredPosition(0), stage.home());
    }
}

// The two near-white cases bracket the tolerance: a blue channel 0.000002 below 1 still counts as
// white, one 0.0001 below does not. The see-through case shows that alpha is compared as well, the
// capitals that the syllable is matched by case. Case names become test names, so they keep to
// letters and underscores.
INSTANTIATE_TEST_SUITE_P(
    Slots, OrderDragSlot,
    ::testing::Values(SlotCase{"free_same_syllable", Color::white(), "ma", true},
                      SlotCase{"white_within_the_tolerance", {1, 1, 1.0f - 2e-6f, 1}, "ma", true},
                      SlotCase{"filled_by_another_card", {0.2f, 0.3f, 0.4f, 1}, "ma", false},
                      SlotCase{"faintly_tinted", {1, 1, 1.0f - 1e-4f, 1}, "ma", false},
                      SlotCase{"see_through_white", {1, 1, 1, 0.5f}, "ma", false},
                      SlotCase{"free_other_syllable", Color::white(), "me", false},
                      SlotCase{"free_syllable_in_capitals", Color::white(), "MA", false}),
    [](const ::testing::TestParamInfo<SlotCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(OrderDrag, EitherCopyOfTheSyllableTakesTheCardWhileFreeAndAFilledOneIsAMistake) {
    DragStage stage;
    stage.activate();
    // Cards must go in order, because card k + 1 comes up only once card k is placed.
    for (int k = 0; k < 5; ++k)
        stage.place(k, k);
    ASSERT_EQ(placedCards(), 5);
    ASSERT_EQ(mistakes(), 0);
    const Color firstMa = imageColour(stage.slot(0));

    // Card 5 says "ma" too: slot 0 is taken, slot 5 is free.
    stage.waitGrown(5);
    stage.press(5);
    stage.moveTo({-400, stage.home().y});
    ASSERT_TRUE(stage.moveTo(DragStage::slotAt(0), [] { return mistakes() == 1; }));
    stage.release();
    // Waits as well as checks, so that the card is at rest at home before it is picked up again
    // below.
    EXPECT_GE(framesUntilHome(stage, 5), 0);
    EXPECT_EQ(imageColour(stage.slot(0)), firstMa);
    EXPECT_EQ(placedCards(), 5);

    stage.place(5, 5);
    EXPECT_TRUE(stage.behaviour(5).silabaCorrectaColocada);
    EXPECT_EQ(imageColour(stage.slot(5)), imageColour(stage.card(5)));
    EXPECT_EQ(placedCards(), 6);
    EXPECT_EQ(mistakes(), 1);
}

namespace {

struct GlideCase {
    const char* name;
    float homeX;  // the card's home lies straight below the slot of this column
    int placedOn; // -1: it reaches home
    int mistakes;
};

std::ostream& operator<<(std::ostream& out, const GlideCase& c) {
    return out << c.name;
}

class OrderDragGlide : public ::testing::TestWithParam<GlideCase> {};

} // namespace

// Card 0 ("ma") let go above row B glides straight down over both slots of its column.
TEST_P(OrderDragGlide, AGlidingCardIsJudgedByEverySlotItPasses) {
    const GlideCase& c = GetParam();
    DragStage::Layout layout;
    // Slot k of row A and slot k + 5 of row B share a column and a syllable, so x -400 gives two
    // slots with "ma" and x -200 two with "me".
    layout.home = {c.homeX, -250};
    DragStage stage(layout);
    stage.activate();
    stage.waitGrown(0);
    stage.press(0);
    // Up through the gap to the right of the column, then in above row B: at y 400 the card's
    // lower edge is at 360, 20 units above the slot's upper edge at 340. Nothing is touched before
    // the finger lets go.
    stage.moveTo({c.homeX + 100, -250});
    stage.moveTo({c.homeX + 100, 400});
    stage.moveTo({c.homeX, 400});
    stage.release();

    int lastMistakeAt = -1;
    int homeAt = -1;
    // Leaves room for a glide that starts again twice, some 60 frames. A placed card does not get
    // home, so that case runs the full 90.
    for (int frame = 1; frame <= 90 && homeAt < 0; ++frame) {
        const int before = mistakes();
        stage.test.frames(1);
        if (mistakes() != before) lastMistakeAt = frame;
        if (stage.anchoredPosition(0) == stage.home()) homeAt = frame;
    }
    EXPECT_EQ(mistakes(), c.mistakes);
    if (c.placedOn >= 0) {
        EXPECT_TRUE(stage.behaviour(0).silabaCorrectaColocada);
        EXPECT_EQ(imageColour(stage.slot(c.placedOn)), imageColour(stage.card(0)));
        EXPECT_EQ(placedCards(), 1);
    } else {
        ASSERT_GT(lastMistakeAt, 0);
        // Measured from the last mistake because the glide takes its 20 frames anew from there;
        // had it simply continued, fewer would be left.
        EXPECT_GE(homeAt - lastMistakeAt, 18) << "each mistake starts the glide again from where it happened";
        EXPECT_LE(homeAt - lastMistakeAt, 21);
        EXPECT_EQ(placedCards(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Glides, OrderDragGlide,
                         ::testing::Values(GlideCase{"over_its_free_slot_it_is_placed", -400, 5, 0},
                                           GlideCase{"over_two_wrong_slots_two_mistakes", -200, -1, 2}),
                         [](const ::testing::TestParamInfo<GlideCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(OrderDrag, TheTenthCardBringsUpNoCardButTheParrotFaceWhenItsClipHasPlayedPlusATenth) {
    DragStage stage;
    stage.activate();
    for (int k = 0; k < 9; ++k)
        stage.place(k, k);
    ASSERT_EQ(placedCards(), 9);

    stage.waitGrown(9);
    stage.press(9);
    // Dragged step by step rather than with place(), because the frame of placement must be known
    // for the count below. At x 500 the card's left edge is at 460, 20 units right of the last
    // column.
    stage.moveTo({500, stage.home().y});
    stage.moveTo({500, DragStage::rowB});
    ASSERT_TRUE(
        stage.moveTo(DragStage::slotAt(9), [&] { return stage.behaviour(9).silabaCorrectaColocada; }));
    EXPECT_EQ(placedCards(), 10);
    EXPECT_FALSE(stage.afterLast().activeSelf());

    // 0.52 s is 31.2 frames, so the face shows in frame 32. Card 8 has the longest clip, 0.47 s,
    // which would give frame 35; the wait therefore follows the tenth card's own clip.
    const int shownAfter = framesUntil(0.42 + 0.1); // the tenth card's clip
    for (int n = 1; n < shownAfter; ++n) {
        stage.test.frames(1);
        ASSERT_FALSE(stage.carita().activeSelf()) << "frame " << n;
    }
    stage.test.frames(1);
    EXPECT_TRUE(stage.carita().activeSelf());
    EXPECT_EQ(placedCards(), 0) << "the count is ready for the next lesson";
    EXPECT_FALSE(stage.afterLast().activeSelf());
    EXPECT_EQ(mistakes(), 0);
    for (int k = 0; k < DragStage::cards; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        EXPECT_FALSE(stage.card(k).activeSelf());
        EXPECT_EQ(imageColour(stage.slot(k)), imageColour(stage.card(k)));
    }
}
