/*
 * Checks how the cards of the listening lesson look and when they appear, from set-up to the
 * finish screen. Each test builds a lesson that stays still until it is activated, which leaves
 * time to change the scene first. It then runs a counted number of frames and compares the cards
 * with values worked out separately, from a second random generator or from the timing helpers.
 * The last two tests run the whole lesson and look at its result and its error log.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/listen/ListenLesson.h"
#include "tests/listen/ListenTiming.h"
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <string>

using namespace perico;
using namespace perico::test;

namespace {

// The three draws are separate statements because their order matters: red, green, blue, as the
// lesson draws them. The bound of 150 keeps each channel at about 0.59 or less, dark enough for
// white text.
Color drawnColour(Random& random) {
    const int r = random.range(0, 150);
    const int g = random.range(0, 150);
    const int b = random.range(0, 150);
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

} // namespace

TEST(ListenCards, SetUpHidesEveryCardAtScaleNoughtInADarkRandomColourWithWhiteText) {
    ListenLesson lesson;
    // The cards get a visible size and an unusual depth beforehand. Set-up must then bring x and y
    // to 0 itself, while the 0.5 in z shows whether it was left alone.
    for (int k = 0; k < ListenLesson::cards; ++k)
        lesson.card(k).transform().setLocalScale({1, 1, 0.5f});
    lesson.activate();

    Random sameDraws(1234); // the test platform's seed: r, g, b of each card in turn
    for (int k = 0; k < ListenLesson::cards; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        SceneObject& card = lesson.card(k);
        EXPECT_FALSE(card.activeSelf());
        EXPECT_EQ(card.transform().localScale(), (Vec3{0, 0, 0.5f})) << "x and y only";
        EXPECT_EQ(card.getComponent<Image>()->color(), drawnColour(sameDraws));
        // The fixture makes the labels black, so white can only come from the set-up.
        EXPECT_EQ(card.getComponentInChildren<Text>(true)->color(), Color::white());
    }
}

TEST(ListenCards, ACardGrowsOnTheEaseInOutCurveAtThreeTimesTheClock) {
    for (int index : {0, 3}) {
        SCOPED_TRACE("card " + std::to_string(index));
        // The growth depends on the length of the card's own clip, so the expected curve is
        // computed from the same length the lesson was built with.
        const double clip = ListenLesson::Voices{}.syllables[static_cast<std::size_t>(index)];
        ListenLesson lesson;
        lesson.activate();
        // Stops on the very frame in which the card becomes active. Its scale is still 0 there,
        // which makes the next frame number 1 of the growth.
        const ListenTimeline before = lesson.run(lesson.shownAt(index));
        ASSERT_EQ(before.shown[static_cast<std::size_t>(index)], lesson.shownAt(index));
        Transform& card = lesson.card(index).transform();
        EXPECT_EQ(card.localScale().x, 0);

        const int growth = growthFrames(clip);
        for (int n = 1; n <= growth; ++n) {
            lesson.frame();
            // Every frame is compared with the curve, not just the end, so a wrong speed or shape
            // shows at the first frame where it differs.
            ASSERT_NEAR(card.localScale().x, growthAfter(n, clip), 1e-4) << "frame " << n;
            ASSERT_EQ(card.localScale().y, card.localScale().x);
        }
        // It rests where it passed 0.99: the growth stops there.
        const Vec3 reached = card.localScale();
        EXPECT_GT(reached.x, 0.99f);
        // One more second of running proves that nothing changes the scale after it has come to
        // rest.
        lesson.run(framesIn(1));
        EXPECT_EQ(card.localScale(), reached);
    }
}

TEST(ListenCards, AtTheEndAllTenCardsAreShownAndTheFinishScreenRewardsTheLesson) {
    ListenLesson lesson;
    lesson.activate();
    lesson.run(wholeListenTest);

    for (int k = 0; k < ListenLesson::cards; ++k) {
        SCOPED_TRACE("card " + std::to_string(k));
        EXPECT_TRUE(lesson.card(k).activeInHierarchy());
        EXPECT_GT(lesson.card(k).transform().localScale().x, 0.99f);
    }
    // The counter ends at the number of cards, one beyond the last index of 9.
    EXPECT_EQ(RepiteDespuesDeMi::numeroDeSilaba, 10);
    EXPECT_TRUE(lesson.finishScreen().activeSelf());
    EXPECT_FALSE(lesson.settingsButton().activeSelf());
    // The finish screen carries the reward, so full progress and a single coin also show that it
    // was given once and not repeated.
    EXPECT_EQ(SaveOpenPlayerData::GetInt(ClavesGuardado::Progreso(ListenLesson::lessonKey, "Listen")), 100);
    EXPECT_EQ(SaveOpenPlayerData::GetDecryptedString("SavedCoins", "0"), "1");
    EXPECT_EQ(loggedErrors(lesson.test.platform().log()), 0);
}

TEST(ListenCards, AFinishScreenWithoutASettingsButtonStillShows) {
    ListenLesson lesson;
    // Cleared before activation, so the lesson never runs with a button. The error count at the
    // end shows that hiding it was skipped without complaint.
    lesson.behaviour().BotonAjustes = nullptr;
    lesson.activate();
    lesson.run(wholeListenTest);
    EXPECT_TRUE(lesson.finishScreen().activeSelf());
    EXPECT_EQ(loggedErrors(lesson.test.platform().log()), 0);
}
