#include "tests/support/VoiceClips.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SpeexVoiceDetector.h"
#include "platform/audio/VoiceListener.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace perico;
using perico::test::VoiceClips;

namespace {

constexpr std::size_t second = VoiceDetector::frequency;

// Feeds the listener frame by frame as the host does at 60 frames a second: the
// microphone's samples at the detector's rate and what the speakers played at the
// mixer's, in stereo. Returns the frames in which a voice was heard.
std::vector<int> listen(VoiceListener& listener, const std::vector<float>& capture,
                        const std::vector<float>& played) {
    std::vector<int> frames;
    std::size_t captured = 0;
    std::size_t playedAt = 0;
    for (int frame = 1; captured < capture.size(); ++frame) {
        auto until = std::min(capture.size(), static_cast<std::size_t>(std::llround(frame * second / 60.0)));
        auto playedUntil = static_cast<std::size_t>(std::llround(frame * AudioMixer::sampleRate / 60.0));
        std::vector<float> stereo;
        for (; playedAt < playedUntil; ++playedAt) {
            std::size_t source = playedAt * second / AudioMixer::sampleRate;
            float s = source < played.size() ? played[source] : 0.0f;
            stereo.push_back(s);
            stereo.push_back(s);
        }
        listener.addPlayed(stereo, AudioMixer::sampleRate);
        if (listener.addCaptured(std::span<const float>(capture).subspan(captured, until - captured)))
            frames.push_back(frame);
        captured = until;
    }
    return frames;
}

} // namespace

TEST(VoiceListener, HearsAVoiceInTheCaptureStreamAndNotTheSpeakers) {
    std::vector<float> voice = VoiceClips::syllable("mo", 85, 140);
    std::vector<float> room =
        VoiceClips::scaled(VoiceClips::pink(4 * second, 9), VoiceClips::speechPower(voice) / 10);

    // The child after three seconds of the room: heard from about then.
    std::vector<float> child = room;
    for (std::size_t i = 0; i < voice.size(); ++i)
        child[3 * second + i] += voice[i];
    VoiceListener listener(std::make_unique<SpeexVoiceDetector>());
    std::vector<int> heard = listen(listener, child, {});
    ASSERT_FALSE(heard.empty());
    EXPECT_GE(heard.front(), 180);
    EXPECT_LE(heard.front(), 180 + 20);

    // The same syllable from the speakers, coming back into the microphone.
    std::vector<float> played(room.size(), 0.0f);
    for (std::size_t i = 0; i < voice.size(); ++i)
        played[3 * second + i] = voice[i];
    std::vector<float> echo = room;
    for (std::size_t i = 80; i < echo.size(); ++i)
        echo[i] += 0.6f * played[i - 80];
    listener.reset();
    EXPECT_TRUE(listen(listener, echo, played).empty());
}
