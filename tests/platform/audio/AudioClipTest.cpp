/*
 * Checks how clips store interleaved samples and how they share them with a playing voice. Sizes
 * of data are counted in single samples but offsets in frames, one sample per channel, so the two
 * must not be mixed up. Writing to a clip that a voice is reading gives the clip a new buffer;
 * otherwise the write happens in place.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

using namespace perico;

TEST(AudioClip, MeasuresFramesAndLength) {
    // Two channels of 11025 samples are 11025 frames, and 11025 / 22050 = 0.5 s.
    AudioClip stereo("s", 2, 22050, std::vector<float>(2 * 11025, 0.0f));
    EXPECT_EQ(stereo.sampleCount(), 11025u);
    EXPECT_FLOAT_EQ(stereo.length(), 0.5f);
    AudioClip empty = AudioClip::silent("e", 0, 1, 44100);
    EXPECT_EQ(empty.sampleCount(), 0u);
    EXPECT_EQ(empty.length(), 0.0f);
}

TEST(AudioClip, RefusesImpossibleShapes) {
    EXPECT_THROW(AudioClip("a", 0, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("a", 1, 0, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("a", 2, 44100, {0.1f, 0.2f, 0.3f}), std::invalid_argument);
}

TEST(AudioClip, DataGoesInAndOutAtAFrameOffset) {
    AudioClip clip = AudioClip::silent("m", 4, 2, 44100);
    // Offset 1 skips one stereo frame, so the four values land in samples 2 to 5; reading from
    // frame 2 starts at sample 4.
    clip.setData(std::vector<float>{1, 2, 3, 4}, 1);
    std::vector<float> out(4);
    clip.getData(out, 2);
    EXPECT_EQ(out, (std::vector<float>{3, 4, 0, 0}));
    EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
              (std::vector<float>{0, 0, 1, 2, 3, 4, 0, 0}));

    struct Case {
        std::size_t count;
        std::size_t offset;
    };
    // Four samples are two frames, so from frame 3 they would end at 5 in a clip of 4. Even an
    // empty range is refused at offset 5, while offset 4, the very end, is accepted below.
    for (Case bad : {Case{4, 3}, Case{2, 4}, Case{10, 0}, Case{0, 5}}) {
        std::vector<float> data(bad.count);
        EXPECT_THROW(clip.setData(data, bad.offset), std::out_of_range) << bad.count << "@" << bad.offset;
        EXPECT_THROW(clip.getData(data, bad.offset), std::out_of_range) << bad.count << "@" << bad.offset;
    }
    std::vector<float> halfFrame(3);
    EXPECT_THROW(clip.setData(halfFrame, 0), std::invalid_argument);
    std::vector<float> none;
    EXPECT_NO_THROW(clip.getData(none, 4));
}

// A voice keeps reading the samples it was given while the clip is rewritten, so
// the audio thread never sees a half-written buffer; the next play hears the new data.
TEST(AudioClip, WritingAPlayingClipLeavesTheVoiceItsOwnSamples) {
    AudioClip clip("c", 1, AudioMixer::sampleRate, {0.25f, 0.25f, 0.25f, 0.25f});
    AudioMixer mixer;
    AudioMixer::VoiceId voice = mixer.createVoice();
    mixer.setClip(voice, &clip);
    mixer.play(voice);
    const float* before = clip.samples().data();

    // The voice still holds the old buffer, which keeps that memory in use, so the new buffer
    // cannot have the same address and comparing pointers is conclusive.
    clip.setData(std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}, 0);
    EXPECT_NE(clip.samples().data(), before);
    std::vector<float> out(2 * 2);
    mixer.render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);

    // Setting the clip again hands the voice the clip's current buffer.
    mixer.setClip(voice, &clip);
    mixer.play(voice);
    mixer.render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);

    // With nobody else holding the samples, a write happens in place.
    mixer.destroyVoice(voice);
    const float* alone = clip.samples().data();
    clip.setData(std::vector<float>{0.1f}, 3);
    EXPECT_EQ(clip.samples().data(), alone);
}
