/*
 * Runs the audio device and the capture source against SDL's dummy driver, so no sound hardware is
 * needed. The driver is chosen through an environment variable that a guard object sets before the
 * device opens and restores afterwards. Since sound moves on real time here, the tests poll for
 * progress with a time limit rather than expect exact positions.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SdlCaptureSource.h"
#include "platform/services/Log.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace perico;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverVariable {
  public:
    explicit AudioDriverVariable(const char* value) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~AudioDriverVariable() {
        // An empty old_ stands for a variable that was not set, so it is removed again.
        if (old_.empty())
            unsetenv(name);
        else
            setenv(name, old_.c_str(), 1);
    }

  private:
    static constexpr const char* name = "SDL_AUDIODRIVER";
    std::string old_;
};

// Tests the condition before the deadline, so one that already holds returns at once; otherwise it
// gives up after about five seconds. The steady clock keeps wall clock changes out of the wait.
bool waitUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

TEST(AudioDevice, ItsThreadPullsFromTheMixer) {
    AudioDriverVariable driver("dummy");
    // Ten seconds of sound outlast the five-second wait, so the voice cannot run out while the
    // test watches it.
    AudioClip clip("long", 1, 44100, std::vector<float>(44100 * 10, 0.1f));
    AudioMixer mixer;
    AudioMixer::VoiceId voice = mixer.createVoice();
    mixer.setClip(voice, &clip);
    mixer.play(voice);
    Log log;
    log.setEcho(false);
    {
        AudioDevice device(mixer, log);
        ASSERT_TRUE(device.isOpen());
        EXPECT_EQ(device.driver(), "dummy");
        EXPECT_TRUE(waitUntil([&] { return mixer.time(voice) > 0; }));
        // With a device running the frame clock does not move the sound as well.
        float before = mixer.time(voice);
        // Were these five seconds applied, the position would jump well past the one-second bound,
        // which leaves room for what the device's own thread plays meanwhile.
        device.advance(5.0);
        EXPECT_LT(mixer.time(voice) - before, 1.0f);
    }
    // The device is destroyed by now, so nothing may pull from the mixer any more.
    float closed = mixer.time(voice);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.time(voice), closed);
}

TEST(AudioDevice, FallsBackToTheSilentDriverWhenTheDefaultFails) {
    AudioDriverVariable driver("no-such-driver");
    AudioMixer mixer;
    Log log;
    log.setEcho(false);
    {
        AudioDevice device(mixer, log);
        EXPECT_TRUE(device.isOpen());
        EXPECT_EQ(device.driver(), "dummy");
        EXPECT_TRUE(log.contains("silent driver"));
    }
    // The forced driver is dropped with the device, so the variable rules again.
    EXPECT_STRNE(SDL_GetHint(SDL_HINT_AUDIODRIVER), "dummy");
}

TEST(SdlCaptureSource, RecordsFromTheCaptureDeviceOnTheMainThread) {
    AudioDriverVariable driver("dummy");
    Microphone microphone;
    microphone.setSource(std::make_unique<SdlCaptureSource>());
    std::shared_ptr<AudioClip> clip = microphone.start(1);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(waitUntil([&] {
        // Zero time is passed, so the position can grow only from captured sound, and advance must
        // run on each poll to collect it.
        microphone.advance(0);
        return microphone.position() > 0;
    }));
    EXPECT_TRUE(microphone.isRecording());
    microphone.end();
    std::size_t ended = microphone.position();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    microphone.advance(0.05);
    EXPECT_EQ(microphone.position(), ended);
}
