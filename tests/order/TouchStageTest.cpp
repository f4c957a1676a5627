/*
 * Plays the touch stage of the Order exercise frame by frame through a TouchStage and checks what
 * a player would notice: when touches are taken, what a right or a wrong touch does, where the
 * buttons land and how the stage ends. A test builds the stage, starts the first question with
 * activate() and calls waitTouchable() before a tap that is meant to count. The helpers read
 * results from static members and from the saved data as well as from the stage itself. Times are
 * counted in frames of 1/60 s, so checks at exact frames also depend on how many frames a tap
 * runs.
 */
#include "tests/order/TouchStage.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "tests/order/OrderSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace perico;
using namespace perico::test;

namespace {

using Stage = PreguntaElNombreDeLasSilabasQueDebeTocar;

// The counter is static and belongs to no single stage, so the expected totals hold only if it
// stands at zero when a stage begins.
int mistakes() {
    return ControlDeAprendizaje::mistakesCounter;
}
const std::string& pauseState() {
    return ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
}
// Starts at 0 and goes up by one with a right touch; a wrong touch leaves it alone.
int question(const TouchStage& stage) {
    return stage.stage().SayNameNextSilaba;
}

// What a frame of the first question left behind.
struct Moment {
    // Kept by value: pauseState() refers to one static string, and a stored reference would show
    // its latest value in every moment.
    std::string pause;
    bool caritaTouchable = false;
    // True when all ten buttons take touches; one locked button makes it false.
    bool buttonsTouchable = false;
    // Compared by pointer, so a match means the very clip object the stage was built with, not one
    // of equal length.
    std::shared_ptr<const AudioClip> clip;
    bool playing = false;
    bool speaking = false;
};

// Entry n holds the state after frame n. Entry 0 is a default Moment that fills the place before
// the first frame, so the tests can index the result by frame number.
std::vector<Moment> runFirstQuestion(TouchStage& stage, int frames) {
    std::vector<Moment> moments(1);
    for (int n = 1; n <= frames; ++n) {
        stage.test.frames(1);
        bool buttons = true;
        for (int i = 0; i < TouchStage::buttons; ++i)
            buttons = buttons && stage.buttonOf(i).interactable();
        moments.push_back({pauseState(), stage.caritaButton().interactable(), buttons,
                           stage.caritaVoice().clip(), stage.caritaVoice().isPlaying(),
                           stage.parrot().getBool("AnimSpeak")});
    }
    return moments;
}

// Answers every question right, touching the given copy each time.
void answerAll(TouchStage& stage, const std::array<int, 10>& touched) {
    for (int q = 0; q < TouchStage::buttons; ++q) {
        ASSERT_TRUE(stage.waitTouchable()) << "question " << q;
        stage.tap(stage.button(touched[static_cast<std::size_t>(q)]));
    }
}

int storedOrderProgress() {
    return SaveOpenPlayerData::GetInt(
        ClavesGuardado::Progreso(TouchStage::lessonKey, ClavesGuardado::pruebaOrdenar));
}
std::string storedCoins() {
    return SaveOpenPlayerData::GetDecryptedString(std::string(ClavesGuardado::SavedCoins.nombre), "0");
}

} // namespace

TEST(OrderTouchQuestion, TheButtonsAreLockedWhileTheParrotAsksThenTheParrotAndTheButtonsTakeTouches) {
    TouchStage stage;
    // Checked before activate(), so that the enabled buttons found afterwards are known to be its
    // work.
    for (int i = 0; i < TouchStage::buttons; ++i)
        ASSERT_FALSE(stage.buttonOf(i).enabled());
    stage.activate();
    for (int i = 0; i < TouchStage::buttons; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        EXPECT_TRUE(stage.buttonOf(i).enabled()) << "the first question switches the buttons on";
        EXPECT_TRUE(stage.button(i).getComponent<PressButtonEffect>()->enabled());
    }

    // The question voice lasts 0.52 s, which is 31.2 frames, so it ends between two frames and the
    // syllable starts on the later one, frame 32.
    const int syllableAt = framesUntil(0.52);
    const int touchableAt = stage.questionFrames(0);
    // The 20 extra frames leave room for the last indexed check, at touchableAt + 11, and let
    // m.back() show the state well after the signal has gone.
    const std::vector<Moment> m = runFirstQuestion(stage, touchableAt + 20);

    EXPECT_EQ(m[1].pause, "Pausa");
    EXPECT_TRUE(m[1].speaking);
    EXPECT_EQ(m[1].clip, stage.dondeDice());
    EXPECT_TRUE(m[1].playing);
    // 0.2 s is 12 frames: the signal raised by activate() is still there after frame 11 and gone
    // after frame 12.
    EXPECT_EQ(m[11].pause, "Pausa");
    EXPECT_EQ(m[12].pause, "Null") << "the signal is held for 0.2 s";
    EXPECT_EQ(m[syllableAt - 1].clip, stage.dondeDice());
    EXPECT_EQ(m[syllableAt].clip, stage.syllableVoice(0)) << "the syllable follows the question voice";
    EXPECT_TRUE(m[syllableAt].playing);
    for (int n = 1; n < touchableAt; ++n) {
        ASSERT_FALSE(m[static_cast<std::size_t>(n)].caritaTouchable) << "frame " << n;
        ASSERT_FALSE(m[static_cast<std::size_t>(n)].buttonsTouchable) << "frame " << n;
    }
    // "NoPausa" is raised one frame before touches are taken, because the buttons read the signal
    // on the following frame. That is why the loop above still expects them locked here.
    const auto& ended = m[static_cast<std::size_t>(touchableAt - 1)];
    EXPECT_EQ(ended.pause, "NoPausa");
    EXPECT_FALSE(ended.speaking);
    EXPECT_TRUE(m[static_cast<std::size_t>(touchableAt)].caritaTouchable);
    EXPECT_TRUE(m[static_cast<std::size_t>(touchableAt)].buttonsTouchable);
    // The same 12 frames of hold, counted from touchableAt - 1: the signal lasts through
    // touchableAt + 10 and is "Null" at touchableAt + 11.
    EXPECT_EQ(m[static_cast<std::size_t>(touchableAt - 2 + 12)].pause, "NoPausa");
    EXPECT_EQ(m[static_cast<std::size_t>(touchableAt - 1 + 12)].pause, "Null");
    EXPECT_TRUE(m.back().caritaTouchable) << "the buttons hold the signal after it is gone";
    EXPECT_TRUE(stage.parrotFlags(false, false, false));
}

namespace {

struct TouchOrder {
    const char* name;
    std::array<int, 10> touched; // the copy touched at each question
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const TouchOrder& c) {
    return out << c.name;
}

class OrderTouchCopies : public ::testing::TestWithParam<TouchOrder> {};

} // namespace

TEST_P(OrderTouchCopies, QuestionsGoThroughTheSyllablesAndBackAndEitherCopyIsRightAndRemoved) {
    const TouchOrder& c = GetParam();
    TouchStage stage;
    stage.activate();
    std::set<int> removed;
    for (int q = 0; q < TouchStage::buttons; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_TRUE(stage.waitTouchable());
        // The wait for the next question is longer than the shrinking of a touched button, so all
        // buttons touched so far must be inactive by now and the others untouched.
        for (int i = 0; i < TouchStage::buttons; ++i)
            ASSERT_EQ(stage.button(i).activeSelf(), !removed.contains(i)) << "button " << i;
        // The questions run 0 1 2 3 4 4 3 2 1 0 in syllables: question 7, for example, asks for
        // syllable 9 - 7 = 2.
        EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(TouchStage::syllableOf(q)));

        const int touched = c.touched[static_cast<std::size_t>(q)];
        stage.tap(stage.button(touched));
        EXPECT_EQ(question(stage), q + 1);
        EXPECT_EQ(mistakes(), 0);
        EXPECT_TRUE(stage.parrotFlags(false, true, false)) << "the parrot nods";
        // This is the index of the copy that was touched, not of its syllable: with mirrored
        // copies, question 0 expects 9 here.
        EXPECT_EQ(stage.stage().numeroDeSilabaParaAnimarDesaparece, touched);
        removed.insert(touched);
    }
    // No further question follows the tenth touch, so the test itself runs past the second that
    // comes before the finish screen.
    stage.test.seconds(1.1);
    for (int i = 0; i < TouchStage::buttons; ++i)
        EXPECT_FALSE(stage.button(i).activeSelf()) << "button " << i;
    EXPECT_TRUE(stage.finishScreen().activeSelf());
}

// Each list names every button once and holds q or 9 - q at question q. The mixed one touches 6 at
// question 3 and 3 at question 6, so both copies of a syllable get used in either order.
INSTANTIATE_TEST_SUITE_P(Orders, OrderTouchCopies,
                         ::testing::Values(TouchOrder{"first_copies", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           TouchOrder{"mirrored_copies", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
                                           TouchOrder{"mixed_copies", {0, 8, 2, 6, 5, 4, 3, 7, 1, 9}}),
                         [](const ::testing::TestParamInfo<TouchOrder>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(OrderTouch, ARemovedButtonShrinksAwayAndIsDeactivated) {
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    stage.tap(stage.button(9));
    Transform& button = stage.button(9).transform();
    // Each frame the scale loses the share `time` of itself, `time` growing by 2 × the frame time.
    float expected = 1 - 1.0f / 30;
    EXPECT_NEAR(button.localScale().x, expected, 1e-5);
    // The tap has already run the first shrinking step, so the count starts at 1.
    int frames = 1;
    // The bound ends the loop if the button never goes away; at frame 30 the factor 1 - 30/30
    // would reach zero anyway.
    while (stage.button(9).activeSelf() && frames < 30) {
        stage.test.frames(1);
        ++frames;
        expected *= 1 - static_cast<float>(frames) / 30;
        if (stage.button(9).activeSelf()) {
            ASSERT_NEAR(button.localScale().x, expected, 1e-4) << "frame " << frames;
        }
    }
    EXPECT_FALSE(stage.button(9).activeSelf());
    EXPECT_LT(button.localScale().x, 0.05f);
    // The product (1 - 1/30)(1 - 2/30)... is about 0.078 after 11 factors and 0.047 after 12, the
    // first value under 0.05.
    EXPECT_EQ(frames, 12);
    EXPECT_TRUE(stage.button(0).activeSelf()) << "the other copy stays";
}

TEST(OrderTouch, AWrongTouchShakesTheHeadCountsOneMistakeAndDoesNotAskAgain) {
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    // Button 1 says "me" while question 0 asks for "ma".
    stage.tap(stage.button(1));

    EXPECT_EQ(mistakes(), 1);
    EXPECT_EQ(question(stage), 0);
    EXPECT_EQ(Stage::NameSilabaTocadaAprende, "") << "each touch is judged once";
    EXPECT_TRUE(stage.parrotFlags(false, false, true));
    EXPECT_TRUE(stage.button(1).activeSelf());
    EXPECT_EQ(stage.button(1).transform().localScale().x, 1);
    // The loop stops one frame short and the next frame must clear the flag, which pins the end of
    // the shake to a single frame.
    const int shakeFrames = framesUntil(1.35);
    for (int n = 1; n < shakeFrames; ++n) {
        stage.test.frames(1);
        ASSERT_TRUE(stage.parrotFlags(false, false, true)) << "frame " << n;
    }
    stage.test.frames(1);
    EXPECT_TRUE(stage.parrotFlags(false, false, false)) << "then it stands still";
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0));
    EXPECT_FALSE(stage.caritaVoice().isPlaying()) << "the question is not asked again";
    EXPECT_TRUE(stage.caritaButton().interactable());
    EXPECT_TRUE(stage.buttonOf(2).interactable());

    // The right answer is still accepted after the mistake, and it does not wipe the count.
    stage.tap(stage.button(0));
    EXPECT_EQ(question(stage), 1);
    EXPECT_EQ(mistakes(), 1);
}

TEST(OrderTouch, TouchingTheParrotAsksTheQuestionAgain) {
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    stage.tap(stage.carita());
    EXPECT_EQ(stage.caritaVoice().clip(), stage.dondeDice());
    EXPECT_TRUE(stage.caritaVoice().isPlaying());
    EXPECT_FALSE(stage.caritaButton().interactable());
    EXPECT_TRUE(stage.parrotFlags(true, false, false));
    EXPECT_EQ(pauseState(), "Pausa");

    // The tap's first frame is part of the repeated question.
    ASSERT_TRUE(stage.waitTouchable());
    // Asking again ends on the same syllable because the question number has not moved.
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0));
    EXPECT_EQ(question(stage), 0);
    EXPECT_EQ(mistakes(), 0);
}

TEST(OrderTouch, NothingReactsWhileTheParrotSpeaksNorInTheSecondAfterARightTouch) {
    TouchStage stage;
    stage.activate();
    stage.test.frames(5);
    stage.tap(stage.button(1));
    stage.tap(stage.carita());
    EXPECT_EQ(mistakes(), 0);
    EXPECT_EQ(Stage::NameSilabaTocadaAprende, "");
    // The 9 takes off the frames already run, by the call above and by the two taps, so the check
    // falls where the first question reaches its syllable. Had the parrot's tap restarted the
    // question, the question voice would still be the clip.
    stage.test.frames(framesUntil(0.52) - 9);
    EXPECT_EQ(stage.caritaVoice().clip(), stage.syllableVoice(0)) << "the question was not started again";

    ASSERT_TRUE(stage.waitTouchable());
    stage.tap(stage.button(0));
    ASSERT_EQ(question(stage), 1);
    stage.test.frames(10);
    // Question 1 is current: button 2 would count a mistake and button 1, touched further down,
    // would move on to question 2. Either one getting through would change a value checked below.
    stage.tap(stage.button(2));
    stage.tap(stage.carita());
    stage.test.frames(30);
    stage.tap(stage.button(1));
    EXPECT_EQ(mistakes(), 0);
    EXPECT_EQ(question(stage), 1);
    EXPECT_TRUE(stage.parrotFlags(false, true, false)) << "the parrot still nods: nothing interrupted it";
}

TEST(OrderTouch, TheShuffleMovesEveryButtonToOneOfTheTenPlacesEachUsedOnce) {
    std::set<std::vector<std::size_t>> orders;
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TouchStage stage;
        std::vector<Vec3> places;
        for (int i = 0; i < TouchStage::buttons; ++i)
            places.push_back(stage.button(i).transform().position());
        // The seed has to be set before activate(), which is the call that moves the buttons; the
        // places are read earlier still, while the buttons stand where they were built.
        stage.test.platform().random().seed(seed);
        stage.activate();

        EXPECT_EQ(stage.stage().posSilabasQueDebeTocar, places);
        std::vector<std::size_t> order;
        for (int i = 0; i < TouchStage::buttons; ++i) {
            const Vec3 at = stage.button(i).transform().position();
            const auto found = std::find_if(places.begin(), places.end(), [&](const Vec3& place) {
                return Vec3::distance(place, at) < 1e-3f;
            });
            ASSERT_NE(found, places.end()) << "button " << i << " is off the places";
            order.push_back(static_cast<std::size_t>(found - places.begin()));
        }
        std::vector<std::size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Ten indexes below ten with no equal neighbours after sorting make a permutation, so
        // every place is filled.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a place used twice";
        orders.insert(order);
    }
    // Five seeds are tried, and one repeated order is tolerated.
    EXPECT_GE(orders.size(), 4u) << "the places come out in different orders";
}

namespace {

class OrderTouchFinish : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(OrderTouchFinish, TheFinishScreenComesOnceASecondAfterTheTenthRightTouchAndScoresTheMistakes) {
    const int wrongTouches = GetParam();
    TouchStage stage;
    stage.activate();
    ASSERT_TRUE(stage.waitTouchable());
    // Button 4 is wrong for question 0. The taps follow one another without a wait, so the second
    // lands while the head is still shaking and must count all the same.
    for (int w = 0; w < wrongTouches; ++w)
        stage.tap(stage.button(4));
    ASSERT_EQ(mistakes(), wrongTouches);
    answerAll(stage, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

    // Both sides of the limit are checked: nothing has changed on the frame before the full
    // second, and everything has on the next.
    const int shownAfter = framesUntil(1);
    for (int n = 1; n < shownAfter; ++n) {
        stage.test.frames(1);
        ASSERT_FALSE(stage.finishScreen().activeSelf()) << "frame " << n;
        ASSERT_TRUE(stage.settingsButton().activeSelf()) << "frame " << n;
    }
    stage.test.frames(1);
    EXPECT_TRUE(stage.finishScreen().activeSelf());
    EXPECT_FALSE(stage.settingsButton().activeSelf());
    EXPECT_FALSE(stage.carita().activeSelf());
    EXPECT_FALSE(stage.caritaButton().interactable());
    EXPECT_TRUE(stage.parrotFlags(false, false, false));
    // Each mistake costs 2 points: no mistakes store 100, two store 96.
    EXPECT_EQ(storedOrderProgress(), 100 - 2 * wrongTouches);
    EXPECT_EQ(mistakes(), 0) << "the reward clears the count";

    // The coins are read three seconds later so that a reward given again in the meantime would
    // show in the total.
    stage.test.seconds(3);
    EXPECT_EQ(storedCoins(), "2") << "the reward comes once";
}

INSTANTIATE_TEST_SUITE_P(WrongTouches, OrderTouchFinish, ::testing::Values(0, 2));
