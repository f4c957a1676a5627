/*
 * Checks that a voice in the room is heard and that the program's own sound is not. Recorded rooms
 * stand in for the microphone, and a mixer supplies the reference of what is being played. Start
 * connects listening to both, each frame then advances mixer, microphone and listener in that
 * order, and stop releases them again.
 */
#include "tests/support/VoiceClips.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Listening.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavCaptureSource.h"

#include <gtest/gtest.h>

using namespace perico;
using perico::test::VoiceClips;

namespace {

constexpr double frame = 1.0 / 60.0;
// One second counted in samples at the detector's rate, used for both lengths and offsets.
constexpr std::size_t second = VoiceDetector::frequency;

// A room with a child saying "pa" after two seconds, or nothing.
AudioClip room(bool child) {
    // Made even for the empty room, since the noise level is derived from the syllable's power;
    // both rooms thus have the same background. The syllable is added from sample 2 * second on,
    // so it must fit in the remaining two seconds.
    std::vector<float> voice = VoiceClips::syllable("pa", 85, 140);
    std::vector<float> samples =
        VoiceClips::scaled(VoiceClips::white(4 * second, 2), VoiceClips::speechPower(voice) / 10);
    if (child)
        for (std::size_t i = 0; i < voice.size(); ++i)
            samples[2 * second + i] += voice[i];
    return AudioClip("room", 1, VoiceDetector::frequency, std::move(samples));
}

// Runs the frames as the audio system does: the mixer, the microphone, then the ear.
std::vector<int> framesHeard(Listening& listening, Microphone& microphone, AudioMixer& mixer, int count) {
    std::vector<int> heard;
    for (int i = 1; i <= count; ++i) {
        mixer.advance(frame);
        microphone.advance(frame);
        listening.advance();
        if (listening.heard()) heard.push_back(i);
    }
    return heard;
}

} // namespace

TEST(Listening, HearsTheChildThroughTheMicrophoneStreamAndStopsCleanly) {
    Microphone microphone;
    microphone.setSource(std::make_unique<WavCaptureSource>(room(true)));
    AudioMixer mixer;
    Listening listening;
    ASSERT_TRUE(listening.start(microphone, mixer));
    EXPECT_TRUE(microphone.isStreaming());
    std::vector<int> heard = framesHeard(listening, microphone, mixer, 240);
    ASSERT_FALSE(heard.empty());
    // The syllable starts at two seconds, which is frame 120. Anything earlier would be a false
    // alarm, and 140 allows a third of a second to recognise it.
    EXPECT_GE(heard.front(), 120);
    EXPECT_LE(heard.front(), 140);

    listening.stop();
    EXPECT_FALSE(microphone.isStreaming());
    // The vector starts with a value in it, so finding it empty shows that takeTapped replaces the
    // contents rather than leaving or extending them.
    std::vector<float> tapped{1.0f};
    mixer.takeTapped(tapped);
    EXPECT_TRUE(tapped.empty()) << "the mixer keeps nothing once nobody listens";
}

TEST(Listening, QuietRoomIsNotHeardAndNoMicrophoneCannotStart) {
    Microphone microphone;
    microphone.setSource(std::make_unique<WavCaptureSource>(room(false)));
    AudioMixer mixer;
    Listening listening;
    ASSERT_TRUE(listening.start(microphone, mixer));
    EXPECT_TRUE(framesHeard(listening, microphone, mixer, 240).empty());

    // Without a source, start must report failure and leave the listener inactive.
    Microphone none;
    Listening deaf;
    EXPECT_FALSE(deaf.start(none, mixer));
    EXPECT_FALSE(deaf.active());
}

TEST(Listening, TheMixersOwnVoiceComingBackIsNotHeard) {
    // What the speakers play is the very sound the microphone takes: the reference
    // comes from the tapped mixer, and nothing is heard.
    AudioClip echo = room(true);
    std::vector<float> stereo;
    auto samples = echo.samples();
    for (std::size_t i = 0; i < 4 * AudioMixer::sampleRate; ++i) {
        // Converts the position from the mixer's rate to the detector's, rounding down, and the
        // minimum keeps the index inside the clip.
        float s = samples[std::min(samples.size() - 1, i * second / AudioMixer::sampleRate)];
        // Dividing by 0.6 makes the played sound louder than the recorded one, so the microphone
        // gets it back at 0.6 of its level, as an echo would be.
        stereo.push_back(s / 0.6f);
        stereo.push_back(s / 0.6f);
    }
    AudioClip played("played", 2, AudioMixer::sampleRate, std::move(stereo));
    AudioMixer mixer;
    AudioMixer::VoiceId voice = mixer.createVoice();
    mixer.setClip(voice, &played);
    mixer.play(voice);
    Microphone microphone;
    // The recording is moved only now, after the loop has read its samples. It holds the same
    // syllable that the first test does hear.
    microphone.setSource(std::make_unique<WavCaptureSource>(std::move(echo)));
    Listening listening;
    ASSERT_TRUE(listening.start(microphone, mixer));
    EXPECT_TRUE(framesHeard(listening, microphone, mixer, 240).empty());
}
