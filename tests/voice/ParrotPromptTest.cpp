/*
 * Checks the spoken reminder that asks the child to touch the parrot in the table quiz. Both tests
 * open the real scene, let simulated time pass and watch two things: the prompt's own audio player
 * and the scale of the parrot's button. Playback shows when the wait ended; the scale shows the
 * pulse.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/PideTocarAPerico.h"
#include "Scripts/Otros/TurnoDeVoz.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace perico;
using namespace perico::test;

namespace {

class ParrotPrompt : public ShellTest {
  protected:
    ParrotPrompt() {
        resetClassWideState();
        SceneCatalog::addAll(test.engine().sceneLoader());
    }
    // The class-wide state outlives a scene, so it is reset on the way out as well as in the
    // constructor, and no test inherits it from another.
    ~ParrotPrompt() override { resetClassWideState(); }

    // Throwing names the missing path in the test's failure instead of letting a null pointer be
    // used.
    SceneObject& object(const std::string& path) {
        SceneObject* found = test.engine().find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }
    AudioPlayer& promptVoice() {
        return *object("ButtonPerico/PideTocarAPerico").getComponent<AudioPlayer>();
    }
    float bubbleScale() { return object("ButtonPerico").transform().localScale().x; }
};

} // namespace

// The table quiz waits for the parrot's touch: after some quiet seconds Perico
// asks for it, once, and his bubble pulses until it is touched.
TEST_F(ParrotPrompt, TheTableQuizAsksForTheParrotsTouchAfterAQuietWhileAndPulsesUntilTouched) {
    test.engine().startWith("TablaDel 3");
    int frames = 0;
    // At 60 frames a second the loop gives up after 12 s; the count it leaves behind must be at
    // least 300, which is 5 s.
    for (; frames < 60 * 12 && !promptVoice().isPlaying(); ++frames) {
        EXPECT_FLOAT_EQ(bubbleScale(), 1);
        test.frames(1);
    }
    ASSERT_TRUE(promptVoice().isPlaying()) << "a few quiet seconds without a touch";
    EXPECT_GE(frames, 60 * 5) << "not at once";
    EXPECT_EQ(promptVoice().clip()->name(), OtrosSonidos::tocame);
    // Both start outside the range a gentle pulse can reach, so the first of the 90 frames (1.5 s)
    // replaces them.
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        test.frames(1);
        smallest = std::min(smallest, bubbleScale());
        largest = std::max(largest, bubbleScale());
    }
    EXPECT_GT(largest, 1.03f) << "it pulses";
    EXPECT_LT(smallest, 0.97f);
    EXPECT_LT(largest, 1.1f) << "gently";

    tap(object("ButtonPerico"));
    test.frames(2);
    EXPECT_FALSE(promptVoice().isPlaying()) << "the touch cuts it";
    EXPECT_FLOAT_EQ(bubbleScale(), 1);
    test.seconds(10);
    EXPECT_FLOAT_EQ(bubbleScale(), 1) << "done for good";
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

// Quiet time only: while anything is said, or the parrot cannot be touched, the wait starts over.
TEST_F(ParrotPrompt, ItWaitsForQuietAndForTheParrotToBeUsable) {
    test.engine().startWith("TablaDel 3");
    test.seconds(3);
    Button& parrot = *object("ButtonPerico").getComponent<Button>();
    parrot.setInteractable(false);
    // With the 3 s before, 11 s have passed without the prompt, so time with the button disabled
    // does not count.
    test.seconds(8);
    EXPECT_FALSE(promptVoice().isPlaying()) << "not while the parrot cannot be touched";
    parrot.setInteractable(true);
    AudioPlayer& other = object("ButtonPerico").addComponent<AudioPlayer>();
    other.setClip(std::make_shared<const AudioClip>("Otra voz", 1, 8000, std::vector<float>(8000 * 4, 0.1f)));
    TurnoDeVoz::Dice(other);
    // The other voice lasts 4 s, so only 3 quiet seconds have followed it here; the next 3 s bring
    // that to 6, enough for the prompt.
    test.seconds(7);
    EXPECT_FALSE(promptVoice().isPlaying()) << "not over another voice, nor right after it";
    test.seconds(3);
    EXPECT_TRUE(promptVoice().isPlaying());
}
