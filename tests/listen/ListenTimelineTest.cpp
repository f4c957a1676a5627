/*
 * Plays a generated Listen lesson frame by frame and compares what each run recorded with frame
 * numbers worked out from the voice lengths. Each test builds its own ListenLesson, activates the
 * group and takes a ListenTimeline from run(), whose frames count from the start of that run and
 * not from activation. The expected frames come from framesIn and growthFrames, so a changed pause
 * or growth curve shows up as a shifted frame. The options menu's signal is a static string shared
 * beyond the lesson, so the test that sets it also has to put it back to "Null".
 */
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "tests/listen/ListenLesson.h"
#include "tests/listen/ListenTiming.h"

#include <gtest/gtest.h>

#include <string>

using namespace perico;
using namespace perico::test;

namespace {

struct VoiceCase {
    const char* name;
    ListenLesson::Voices voices;
};

// Gives all ten cards the same length; the syllable texts keep their defaults.
ListenLesson::Voices sameSyllables(float repite, float syllable) {
    ListenLesson::Voices voices;
    voices.repite = repite;
    voices.syllables.fill(syllable);
    return voices;
}

// Lengths stay multiples of 0.05 s so that a third is a whole number of frames: 0.3 s gives 6
// frames and 1.95 s gives 39. The first case takes the default voices, which differ from card to
// card.
const VoiceCase voiceCases[] = {
    {"growing syllable voices", {}},
    {"a long Repite over short syllables", sameSyllables(1.5f, 0.3f)},
    {"a very short Repite over long syllables", sameSyllables(0.05f, 1.95f)},
};

} // namespace

TEST(ListenTimeline, EachStepWaitsForTheVoiceBeforeIt) {
    for (const VoiceCase& c : voiceCases) {
        SCOPED_TRACE(c.name);
        ListenLesson lesson(c.voices);
        lesson.activate();
        const ListenTimeline t = lesson.run(wholeListenTest);
        // For the default 0.5 s Repite this is 90 frames: 30 for the voice and 60 for the second
        // after it.
        const int repiteAndASecond = framesIn(c.voices.repite + 1.0);
        const int pause = framesIn(1.5);

        ASSERT_EQ(t.repitePlays.size(), 2u) << "Repite is heard before card 0 and before card 5";
        EXPECT_EQ(t.repitePlays[0], framesIn(2));
        EXPECT_EQ(t.shown[0], t.repitePlays[0] + repiteAndASecond);
        for (int k = 1; k < ListenLesson::cards; ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            // Repite is said again between cards 4 and 5, so card 5 is timed from that second
            // voice; the other cards follow directly from the full size of the card before.
            if (k == 5) {
                EXPECT_EQ(t.repitePlays[1], t.full[4] + pause);
                EXPECT_EQ(t.shown[5], t.repitePlays[1] + repiteAndASecond);
            } else {
                EXPECT_EQ(t.shown[k], t.full[k - 1] + pause);
            }
        }
        for (int k = 0; k < ListenLesson::cards; ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            EXPECT_EQ(t.sounded[k], t.shown[k]) << "a card's voice starts as it appears";
            // A 0.6 s voice gives 12 frames: the curve is at about 0.980 after 11 frames and
            // reaches 1 at the 12th.
            EXPECT_EQ(t.full[k] - t.shown[k], growthFrames(c.voices.syllables[static_cast<std::size_t>(k)]));
        }
        // The finish screen comes 150 frames after the last card is full: the usual pause of 90
        // and then 60 more.
        EXPECT_EQ(t.finishShown, t.full[9] + pause + framesIn(1));
        EXPECT_EQ(t.settingsHidden, t.finishShown);
    }
}

TEST(ListenTimeline, NothingHappensUntilTheListenGroupIsChosen) {
    ListenLesson lesson;
    const ListenTimeline waiting = lesson.run(framesIn(5));
    EXPECT_TRUE(waiting.repitePlays.empty());
    EXPECT_EQ(waiting.shown[0], -1);

    lesson.activate();
    // Counting starts again with this run, so frame 120 is two seconds after activate() in spite
    // of the five seconds waited before. The extra frame leaves the expected one inside the run.
    const ListenTimeline started = lesson.run(framesIn(2) + 1);
    ASSERT_EQ(started.repitePlays.size(), 1u);
    EXPECT_EQ(started.repitePlays[0], framesIn(2)) << "2 s after the group is activated, not after the scene";
}

TEST(ListenTimeline, TheParrotSpeaksWithRepiteAndForAThirdOfEachSyllable) {
    for (const VoiceCase& c : voiceCases) {
        SCOPED_TRACE(c.name);
        ListenLesson lesson(c.voices);
        lesson.activate();
        const ListenTimeline t = lesson.run(wholeListenTest);
        ASSERT_EQ(t.repitePlays.size(), 2u);

        // A request made in a delayed call reaches the parrot in the next frame.
        std::vector<bool> expected(t.speaking.size(), false);
        // Marks the frames after `from`, not `from` itself: a Repite at frame 120 lasting 30
        // frames marks 121 to 150. The use of at() makes a stretch that runs past the recorded
        // frames throw instead of writing outside the vector.
        auto speaks = [&](int from, int frames) {
            for (int f = from + 1; f <= from + frames; ++f)
                expected.at(static_cast<std::size_t>(f)) = true;
        };
        for (int play : t.repitePlays)
            speaks(play, framesIn(c.voices.repite));
        for (int k = 0; k < ListenLesson::cards; ++k)
            speaks(t.shown[k], framesIn(c.voices.syllables[static_cast<std::size_t>(k)] / 3.0));

        // Index 0 is skipped because a run's first frame is 1. The assertion stops at the first
        // difference, as one shifted stretch would otherwise report many frames.
        for (std::size_t f = 1; f < expected.size(); ++f)
            ASSERT_EQ(t.speaking[f], expected[f]) << "AnimSpeak at frame " << f;
    }
}

TEST(ListenTimeline, EachSpeakingRequestStopsTheNodAndTheHeadShake) {
    ListenLesson lesson;
    lesson.parrot().setBool("AnimSi", true);
    lesson.parrot().setBool("AnimNo", true);
    lesson.activate();
    // This ends on the frame in which Repite starts, one frame before the parrot is told to speak,
    // so both flags must still be set.
    lesson.run(framesIn(2));
    EXPECT_TRUE(lesson.parrot().getBool("AnimSi")) << "untouched before the parrot is asked to speak";

    lesson.frame();
    EXPECT_TRUE(lesson.parrot().getBool("AnimSpeak"));
    EXPECT_FALSE(lesson.parrot().getBool("AnimSi"));
    EXPECT_FALSE(lesson.parrot().getBool("AnimNo"));

    // The stop request clears them again, should something have nodded meanwhile.
    lesson.parrot().setBool("AnimSi", true);
    // The default Repite lasts 30 frames, so the parrot speaks from frame 121 to 150. One frame
    // has already been run, and 30 more end at 151, the first frame after the stop request.
    lesson.run(framesIn(0.5));
    EXPECT_FALSE(lesson.parrot().getBool("AnimSpeak"));
    EXPECT_FALSE(lesson.parrot().getBool("AnimSi"));
}

TEST(ListenTimeline, TheParrotFallsSilentWhileTheSyllableIsStillSounding) {
    ListenLesson lesson;
    lesson.activate();
    const int third = framesIn(ListenLesson::Voices{}.syllables[0] / 3.0);
    // The first voice lasts 36 frames and its third is 12, so 13 frames after the card appears the
    // parrot has stopped while the clip goes on.
    lesson.run(lesson.shownAt(0) + third + 1);
    EXPECT_FALSE(lesson.parrot().getBool("AnimSpeak"));
    EXPECT_TRUE(lesson.cardVoice(0).isPlaying());
}

TEST(ListenTimeline, TheTestsOwnAnimationStopsWhenTheFirstCardGrows) {
    ListenLesson lesson;
    lesson.activate();
    const ListenTimeline t = lesson.run(wholeListenTest);
    EXPECT_EQ(t.ownControllerOff, t.shown[0]);
    EXPECT_FALSE(lesson.ownController().enabled());
}

// The options menu ("¿A dónde vamos?") opens while a card is being said: the test
// holds still under it, and goes on from that card once it closes.
TEST(ListenTimeline, TheTestWaitsWhileTheOptionsMenuIsOpen) {
    ListenLesson lesson;
    lesson.activate();
    // Two frames into card 1, whose voice lasts 45 frames, so the pause arrives in the middle of
    // it.
    lesson.run(lesson.shownAt(1) + 2);
    ASSERT_TRUE(lesson.cardVoice(1).isPlaying());
    // Holds a state for 13 frames and then returns the string to "Null". The test has to remember
    // the pause by itself, since the signal is gone during the long run that follows.
    auto signal = [&lesson](const char* state) {
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = state;
        lesson.frame();
        lesson.run(framesIn(0.2));
        ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
    };
    signal("Pausa");
    EXPECT_FALSE(lesson.cardVoice(1).isPlaying()) << "silent under the menu";
    // Twenty seconds is far longer than the 1.5 s between cards, so a test that had not really
    // stopped would show card 2 here.
    const ListenTimeline under = lesson.run(framesIn(20));
    EXPECT_EQ(under.shown[2], -1) << "no next card while the menu is open";
    EXPECT_EQ(under.finishShown, -1);

    signal("NoPausa");
    EXPECT_TRUE(lesson.cardVoice(1).isPlaying()) << "the card stopped is said again";
    const ListenTimeline after = lesson.run(framesIn(40));
    EXPECT_NE(after.shown[2], -1);
    EXPECT_NE(after.finishShown, -1) << "and the test goes on to its end";
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = "Null";
}
