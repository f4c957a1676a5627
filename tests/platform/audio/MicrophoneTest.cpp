/*
 * Drives a Microphone with hand-fed clock steps and compares the clip it fills with samples worked
 * out independently. The usual path is setSource, then start for a clip of whole seconds, then
 * advance in steps of 1/60 s. The clip returned by start goes on being filled by later advances,
 * so the tests hold it and read it afterwards. One test leaves the advancing to the engine's own
 * frames, and the last one checks how a flag string is turned into a source.
 */
#include "platform/audio/Microphone.h"
#include "platform/audio/CaptureSourceFactory.h"
#include "platform/audio/ToneCaptureSource.h"
#include "platform/audio/WavCaptureSource.h"
#include "platform/audio/WavError.h"
#include "platform/audio/WavFile.h"
#include "platform/sound/AudioSystem.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace perico;

namespace {

// At 44100 Hz this step is exactly 735 samples, so the positions expected below are whole
// multiples of 735.
constexpr double frame = 1.0 / 60.0;

void frames(Microphone& microphone, int count) {
    for (int i = 0; i < count; ++i)
        microphone.advance(frame);
}

// Phase counts from sample 0, so a clip matches only if its tone began with the clip and never
// restarted.
float tone440(std::size_t sample) {
    return 0.5f *
           static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(sample) / 44100));
}

} // namespace

TEST(Microphone, ToneFillsTheClipInStepWithTheClockAndStopsWhenFull) {
    Microphone microphone;
    microphone.setSource(std::make_unique<ToneCaptureSource>(440.0));
    std::shared_ptr<AudioClip> clip = microphone.start(1);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleCount(), 44100u);

    // 59 frames give 43365 samples, 735 short of the full 44100, so the sixtieth frame is the one
    // that ends the recording.
    frames(microphone, 59);
    EXPECT_TRUE(microphone.isRecording());
    EXPECT_EQ(microphone.position(), 59u * 735);
    frames(microphone, 1);
    EXPECT_FALSE(microphone.isRecording());
    EXPECT_EQ(microphone.position(), 44100u);
    frames(microphone, 5);
    EXPECT_EQ(microphone.position(), 44100u);

    // One unbroken tone across the frames, not restarted at each one.
    for (std::size_t i = 0; i < clip->sampleCount(); ++i)
        ASSERT_NEAR(clip->samples()[i], tone440(i), 1e-6) << i;
}

TEST(Microphone, CapturesWithTheEngineClockInTheHeadlessHost) {
    test::TestEngine test;
    test.start("Editor", [](Scene& scene) { scene.createObject("RecButton"); });
    Microphone& microphone = test.platform().microphone();
    microphone.setSource(CaptureSourceFactory::fromFlag("tone:440"));
    std::shared_ptr<AudioClip> clip = microphone.start(2);
    test.frames(90);
    EXPECT_EQ(microphone.position(), 66150u);
    test.frames(30);
    EXPECT_FALSE(microphone.isRecording());
    // Index 88199 is the last sample of the two-second clip, reached after 90 + 30 frames.
    EXPECT_NEAR(clip->samples()[88199], tone440(88199), 1e-6);
}

TEST(Microphone, EndStopsCaptureAndAStartAfterItRecordsAFreshClip) {
    Microphone microphone;
    microphone.setSource(std::make_unique<ToneCaptureSource>(440.0));
    std::shared_ptr<AudioClip> first = microphone.start(2);
    frames(microphone, 30);
    microphone.end();
    frames(microphone, 30);
    EXPECT_FALSE(microphone.isRecording());
    EXPECT_EQ(microphone.position(), 22050u);
    // Capture ended at sample 22050, so a zero at 30000 shows that the frames after end() wrote
    // nothing.
    EXPECT_EQ(first->samples()[30000], 0.0f);

    std::shared_ptr<AudioClip> second = microphone.start(1);
    EXPECT_NE(second, first);
    EXPECT_EQ(microphone.position(), 0u);
    frames(microphone, 1);
    // Sample 1 is checked because the tone is 0 at sample 0, just like an unwritten clip; at
    // sample 1 it is about 0.031.
    EXPECT_NEAR(second->samples()[1], tone440(1), 1e-6);
}

TEST(Microphone, WithoutASourceThereIsNoCapture) {
    Microphone microphone;
    EXPECT_FALSE(microphone.hasSource());
    EXPECT_EQ(microphone.start(1), nullptr);
    EXPECT_FALSE(microphone.isRecording());
    frames(microphone, 3);
    EXPECT_EQ(microphone.position(), 0u);
}

TEST(Microphone, RefusesLengthsOutsideTheRange) {
    Microphone microphone;
    microphone.setSource(std::make_unique<ToneCaptureSource>(440.0));
    // A source is set, so the exception is about the length; a missing source gives a null clip
    // instead.
    for (int seconds : {0, -3, Microphone::longestSeconds + 1})
        EXPECT_THROW(microphone.start(seconds), std::invalid_argument) << seconds;
}

TEST(Microphone, FileSourcePlaysTheSoundMixedAndResampledThenSilence) {
    // 0.1 s of stereo at 22050 Hz: left 0.2, right 0.4 rising by frame.
    std::vector<float> samples;
    for (int i = 0; i < 2205; ++i) {
        samples.push_back(0.2f + 0.0001f * static_cast<float>(i));
        samples.push_back(0.4f + 0.0001f * static_cast<float>(i));
    }
    Microphone microphone;
    microphone.setSource(std::make_unique<WavCaptureSource>(AudioClip("voice", 2, 22050, samples)));
    std::shared_ptr<AudioClip> clip = microphone.start(1);
    frames(microphone, 60);
    ASSERT_EQ(microphone.position(), 44100u);
    EXPECT_NEAR(clip->samples()[0], 0.3f, 1e-6);
    // Channels are averaged, (0.2 + 0.4) / 2 = 0.3, and doubling the rate puts source frames at
    // even indexes. Index 1 is halfway between 0.3 and 0.3001.
    EXPECT_NEAR(clip->samples()[1], 0.30005f, 1e-6); // between two source frames
    EXPECT_NEAR(clip->samples()[2], 0.3001f, 1e-6);
    // Index 4409 falls at source position 2204.5, past the last frame, so that frame's value is
    // held and not faded towards silence.
    EXPECT_NEAR(clip->samples()[4409], 0.3f + 0.0001f * 2204, 1e-5);
    for (std::size_t i = 4410; i < 44100; ++i)
        ASSERT_EQ(clip->samples()[i], 0.0f) << i;
}

TEST(CaptureSourceFactory, ReadsTheMicFlag) {
    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "voice.wav";
    WavFile::savePcm16(file, AudioClip("v", 1, 44100, {0.5f, 0.5f}));

    auto tone = CaptureSourceFactory::fromFlag("tone:440");
    EXPECT_NE(dynamic_cast<ToneCaptureSource*>(tone.get()), nullptr);
    auto wav = CaptureSourceFactory::fromFlag(file.string());
    ASSERT_NE(dynamic_cast<WavCaptureSource*>(wav.get()), nullptr);
    wav->open(44100);
    std::vector<float> got;
    // Three samples' worth of time is asked of a two-sample file, so the third is silence.
    wav->read(3.0 / 44100, got);
    EXPECT_EQ(got, (std::vector<float>{0.5f, 0.5f, 0.0f}));

    for (const char* bad : {"tone:", "tone:abc", "tone:-5", "tone:440Hz", ""})
        EXPECT_THROW(CaptureSourceFactory::fromFlag(bad), std::invalid_argument) << bad;
    // Text without the tone prefix is taken as a path, so a missing file raises the file error and
    // not invalid_argument.
    EXPECT_THROW(CaptureSourceFactory::fromFlag((folder.path() / "missing.wav").string()), WavError);
}
