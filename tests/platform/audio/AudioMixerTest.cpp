/*
 * Checks the mixer's voices: their position, their playing state, the samples they produce and the
 * volumes applied to them. Time moves in two ways, by advance with a frame's seconds when no
 * device runs, and by render, which also writes interleaved stereo. Both must lead to the same
 * position, so most state tests use advance and the sample tests use render. A helper keeps a
 * clip, a mixer and one voice together, since the mixer is handed a pointer to the clip.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace perico;

namespace {

constexpr double frame = 1.0 / 60.0;

// The values climb from 0 to 0.999 and repeat every 1000 samples. The count runs over interleaved
// samples, so the channels of one frame get neighbouring values.
AudioClip ramp(std::size_t frames, int frequency, int channels = 1) {
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i % 1000) / 1000.0f;
    return AudioClip("ramp", channels, frequency, std::move(samples));
}

// A mixer with one voice on a clip.
class OneVoice {
  public:
    // Members are built in declaration order, so mixer_ exists when voice_ is created from it. The
    // mixer gets the address of clip_, so copying or moving this object would leave the new mixer
    // pointing at the old clip.
    explicit OneVoice(AudioClip clip) : clip_(std::move(clip)), voice_(mixer_.createVoice()) {
        mixer_.setClip(voice_, &clip_);
    }

    AudioMixer& mixer() { return mixer_; }
    AudioMixer::VoiceId voice() const { return voice_; }
    float time() const { return mixer_.time(voice_); }
    bool playing() const { return mixer_.isPlaying(voice_); }
    // Steps one frame at a time instead of making one long advance, so rounding that piles up over
    // many steps would show.
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            mixer_.advance(frame);
    }
    // The size is in frames, and the buffer holds one float per channel for each. Rendering also
    // moves the voice on, so successive calls return successive stretches of sound.
    std::vector<float> render(std::size_t frames) {
        std::vector<float> out(frames * AudioMixer::channels);
        mixer_.render(out.data(), frames);
        return out;
    }

  private:
    // Declared before mixer_ so that it is destroyed after it and the pointer stays valid for the
    // mixer's whole life.
    AudioClip clip_;
    AudioMixer mixer_;
    AudioMixer::VoiceId voice_;
};

} // namespace

struct HeadlessCase {
    const char* name;
    int clipFrequency;
    float pitch;
    bool loop;
    int frames;
    float time;
    bool playing;
};

class MixerHeadless : public testing::TestWithParam<HeadlessCase> {};

// A one-second clip, played and then moved by whole 1/60 s frames.
TEST_P(MixerHeadless, PositionAndPlayingAreExactAfterFrames) {
    const HeadlessCase& c = GetParam();
    // As many frames as the frequency make exactly one second, so a position in seconds is also
    // the fraction of the clip played.
    OneVoice one(ramp(static_cast<std::size_t>(c.clipFrequency), c.clipFrequency));
    one.mixer().setPitch(one.voice(), c.pitch);
    one.mixer().setLoop(one.voice(), c.loop);
    one.mixer().play(one.voice());
    one.frames(c.frames);
    EXPECT_FLOAT_EQ(one.time(), c.time);
    EXPECT_EQ(one.playing(), c.playing);
}

// The expected time is frames / 60 * pitch, held at the ends or wrapped when looping. OddPitch
// gives 0.5 * 1.24 = 0.62, and LoopWraps gives 1.5 - 1 = 0.5. A negative pitch starts from the
// end: 15 frames leave 1 - 0.25 = 0.75, and a backwards loop of 90 frames goes from 1 to -0.5,
// which wraps to 0.5. Pitch 0 stays at the start yet counts as playing, as it never reaches an
// end.
INSTANTIATE_TEST_SUITE_P(Cases, MixerHeadless,
                         testing::Values(HeadlessCase{"HalfWay", 44100, 1, false, 30, 0.5f, true},
                                         HeadlessCase{"LastFrame", 44100, 1, false, 59, 59.0f / 60, true},
                                         HeadlessCase{"EndsAtSixty", 44100, 1, false, 60, 1.0f, false},
                                         HeadlessCase{"StaysEnded", 44100, 1, false, 90, 1.0f, false},
                                         HeadlessCase{"ResampledClip", 22050, 1, false, 30, 0.5f, true},
                                         HeadlessCase{"ResampledEnd", 22050, 1, false, 60, 1.0f, false},
                                         HeadlessCase{"HalfPitch", 44100, 0.5f, false, 60, 0.5f, true},
                                         HeadlessCase{"DoublePitch", 44100, 2, false, 30, 1.0f, false},
                                         HeadlessCase{"OddPitch", 44100, 1.24f, false, 30, 0.62f, true},
                                         HeadlessCase{"BackwardsRunsDown", 44100, -1, false, 15, 0.75f, true},
                                         HeadlessCase{"BackwardsHalf", 44100, -1, false, 30, 0.5f, true},
                                         HeadlessCase{"BackwardsEndsAtZero", 44100, -1, false, 60, 0.0f,
                                                      false},
                                         HeadlessCase{"SlowBackwards", 44100, -0.5f, false, 60, 0.5f, true},
                                         HeadlessCase{"LoopWraps", 44100, 1, true, 90, 0.5f, true},
                                         HeadlessCase{"LoopWrapsTwice", 44100, 1, true, 150, 0.5f, true},
                                         HeadlessCase{"BackwardsLoopWraps", 44100, -1, true, 90, 0.5f, true},
                                         HeadlessCase{"StandingStill", 44100, 0, false, 60, 0.0f, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The 30 paused frames must not count: 15 before and 15 after make 30 / 60 = 0.5 seconds.
TEST(AudioMixer, PauseKeepsThePositionAndResumeGoesOn) {
    OneVoice one(ramp(44100, 44100));
    one.mixer().play(one.voice());
    one.frames(15);
    one.mixer().pause(one.voice());
    one.frames(30);
    EXPECT_FALSE(one.playing());
    EXPECT_TRUE(one.mixer().isPaused(one.voice()));
    EXPECT_FLOAT_EQ(one.time(), 0.25f);
    one.mixer().resume(one.voice());
    one.frames(15);
    EXPECT_TRUE(one.playing());
    EXPECT_FLOAT_EQ(one.time(), 0.5f);
}

TEST(AudioMixer, StopRewindsResumeDoesNotRestartAndPlayStartsOver) {
    OneVoice one(ramp(44100, 44100));
    one.mixer().play(one.voice());
    one.frames(30);
    one.mixer().stop(one.voice());
    EXPECT_FALSE(one.playing());
    EXPECT_EQ(one.time(), 0.0f);
    // Resume acts on a paused voice only; a stopped one stays silent until play is called.
    one.mixer().resume(one.voice());
    one.frames(10);
    EXPECT_FALSE(one.playing());

    one.mixer().play(one.voice());
    one.frames(30);
    // Play on a voice that is already playing rewinds it instead of letting it run on.
    one.mixer().play(one.voice());
    EXPECT_EQ(one.time(), 0.0f);
    EXPECT_TRUE(one.playing());
}

TEST(AudioMixer, TimeCanBeSetWhilePlayingAndIsClampedToTheClip) {
    OneVoice one(ramp(44100, 44100));
    one.mixer().play(one.voice());
    one.mixer().setTime(one.voice(), 0.75f);
    // The set position is the new base: 0.75 + 6 / 60 = 0.85.
    one.frames(6);
    EXPECT_FLOAT_EQ(one.time(), 0.85f);
    one.mixer().setTime(one.voice(), 5.0f);
    EXPECT_FLOAT_EQ(one.time(), 1.0f);
    one.mixer().setTime(one.voice(), -1.0f);
    EXPECT_EQ(one.time(), 0.0f);
}

// Play starts a backwards voice at the end of its clip, but changing the pitch midway must not
// jump there: 0.5 - 12 / 60 = 0.3.
TEST(AudioMixer, PitchTurnedNegativeMidwayRunsBackFromThere) {
    OneVoice one(ramp(44100, 44100));
    one.mixer().play(one.voice());
    one.frames(30);
    one.mixer().setPitch(one.voice(), -1);
    one.frames(12);
    EXPECT_FLOAT_EQ(one.time(), 0.3f);
}

// Play has nothing to sound in either case, so it must leave the voice not playing rather than
// mark it and end it later.
TEST(AudioMixer, ClipWithoutFramesOrNoClipNeverPlays) {
    OneVoice empty(AudioClip::silent("empty", 0, 1, 44100));
    empty.mixer().play(empty.voice());
    EXPECT_FALSE(empty.playing());
    AudioMixer mixer;
    AudioMixer::VoiceId voice = mixer.createVoice();
    mixer.play(voice);
    EXPECT_FALSE(mixer.isPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

// The length of expected also sets how much is rendered: two floats make one output frame.
struct RenderCase {
    const char* name;
    std::vector<float> samples;
    int channels;
    int frequency;
    float volume;
    float pitch;
    bool loop;
    std::vector<float> expected; // interleaved stereo output
};

class MixerRender : public testing::TestWithParam<RenderCase> {};

TEST_P(MixerRender, WritesTheExpectedSamples) {
    const RenderCase& c = GetParam();
    OneVoice one(AudioClip("known", c.channels, c.frequency, c.samples));
    one.mixer().setVolume(one.voice(), c.volume);
    one.mixer().setPitch(one.voice(), c.pitch);
    one.mixer().setLoop(one.voice(), c.loop);
    one.mixer().play(one.voice());
    std::vector<float> out = one.render(c.expected.size() / 2);
    ASSERT_EQ(out.size(), c.expected.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_FLOAT_EQ(out[i], c.expected[i]) << "sample " << i;
}

namespace {
// Quarters and their halves are exact in binary, so interpolated results can be written down
// without rounding.
const std::vector<float> quarterSteps = {0.0f, 0.25f, 0.5f, 0.75f};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerRender,
    testing::Values(
        RenderCase{
            "MonoToBothSides", quarterSteps, 1, 44100, 1, 1, false, {0, 0, .25f, .25f, .5f, .5f, .75f, .75f}},
        RenderCase{"HalfVolume",
                   quarterSteps,
                   1,
                   44100,
                   0.5f,
                   1,
                   false,
                   {0, 0, .125f, .125f, .25f, .25f, .375f, .375f}},
        RenderCase{"VolumeAboveOneIsOne", quarterSteps, 1, 44100, 3, 1, false, {0, 0, .25f, .25f}},
        RenderCase{"SilentAfterTheEnd",
                   quarterSteps,
                   1,
                   44100,
                   1,
                   1,
                   false,
                   {0, 0, .25f, .25f, .5f, .5f, .75f, .75f, 0, 0, 0, 0}},
        RenderCase{"HalfPitchInterpolates",
                   quarterSteps,
                   1,
                   44100,
                   1,
                   0.5f,
                   false,
                   {0, 0, .125f, .125f, .25f, .25f, .375f, .375f}},
        RenderCase{"LowerRateIsResampled",
                   quarterSteps,
                   1,
                   22050,
                   1,
                   1,
                   false,
                   {0, 0, .125f, .125f, .25f, .25f, .375f, .375f}},
        RenderCase{"DoublePitchSkips", quarterSteps, 1, 44100, 1, 2, false, {0, 0, .5f, .5f, 0, 0}},
        RenderCase{"BackwardsFromTheLastSample",
                   quarterSteps,
                   1,
                   44100,
                   1,
                   -1,
                   false,
                   {.75f, .75f, .5f, .5f, .25f, .25f, 0, 0, 0, 0}},
        RenderCase{"LoopStartsAgain",
                   quarterSteps,
                   1,
                   44100,
                   1,
                   1,
                   true,
                   {0, 0, .25f, .25f, .5f, .5f, .75f, .75f, 0, 0, .25f, .25f}},
        RenderCase{
            "LoopInterpolatesAcrossTheSeam",
            quarterSteps,
            1,
            44100,
            1,
            0.5f,
            true,
            {0, 0, .125f, .125f, .25f, .25f, .375f, .375f, .5f, .5f, .625f, .625f, .75f, .75f, .375f, .375f}},
        RenderCase{
            "StereoKeepsSides", {0.1f, -0.1f, 0.2f, -0.2f}, 2, 44100, 1, 1, false, {.1f, -.1f, .2f, -.2f}},
        RenderCase{"MoreChannelsUseTheFirstTwo",
                   {0.1f, 0.2f, 0.9f, 0.3f, 0.4f, 0.9f},
                   3,
                   44100,
                   1,
                   1,
                   false,
                   {.1f, .2f, .3f, .4f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The sums are 1.5, -1.5 and 0.5, so the first two are cut to 1 and -1. Two voices share one clip,
// each with its own position. Rendering exactly the clip's three frames already ends both, without
// a further call to notice it.
TEST(AudioMixer, VoicesAddUpAndTheSumIsClamped) {
    AudioClip loud("loud", 1, 44100, {0.75f, -0.75f, 0.25f});
    AudioMixer mixer;
    for (int i = 0; i < 2; ++i) {
        AudioMixer::VoiceId voice = mixer.createVoice();
        mixer.setClip(voice, &loud);
        mixer.play(voice);
    }
    std::vector<float> out(6);
    mixer.render(out.data(), 3);
    EXPECT_EQ(out, (std::vector<float>{1, 1, -1, -1, 0.5f, 0.5f}));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

// One 60th of a second is 44100 / 60 = 735 output frames, so both voices cover the same time.
// Equality is exact on purpose: the two paths must step the position the same way. The 20 frames
// cover 1.3 / 3 = 0.43 seconds of a clip of about 1.36, so the end is not reached.
TEST(AudioMixer, RenderingAndAdvancingMoveAlike) {
    OneVoice rendered(ramp(30000, 22050));
    OneVoice advanced(ramp(30000, 22050));
    for (OneVoice* one : {&rendered, &advanced}) {
        one->mixer().setPitch(one->voice(), 1.3f);
        one->mixer().play(one->voice());
    }
    for (int i = 0; i < 20; ++i)
        rendered.render(735);
    advanced.frames(20);
    EXPECT_EQ(rendered.time(), advanced.time());
    EXPECT_TRUE(advanced.playing());
}

TEST(AudioMixer, DestroyedVoiceIsGoneAndOthersStay) {
    AudioClip clip = ramp(100, 44100);
    AudioMixer mixer;
    AudioMixer::VoiceId a = mixer.createVoice(), b = mixer.createVoice();
    for (auto voice : {a, b}) {
        mixer.setClip(voice, &clip);
        mixer.play(voice);
    }
    mixer.destroyVoice(a);
    // A destroyed voice's id may still be asked about and simply reports that it is not playing.
    EXPECT_FALSE(mixer.isPlaying(a));
    EXPECT_TRUE(mixer.isPlaying(b));
    EXPECT_EQ(mixer.playingCount(), 1u);
}

// A group's volume scales only the voices whose clip is of that group, at once
// and over their own volume, and is kept between 0 and 1.
TEST(MixerGroups, AGroupsVolumeScalesOnlyItsOwnClipsAtOnce) {
    // The samples are constant, so the output does not depend on the position, and the 4410 frames
    // far outlast the six rendered here.
    AudioClip voiceClip("voz", 1, AudioMixer::sampleRate, std::vector<float>(4410, 0.5f));
    voiceClip.setGroup(AudioGroup::Voices);
    AudioClip effectClip("efecto", 1, AudioMixer::sampleRate, std::vector<float>(4410, 0.25f));
    AudioMixer mixer;
    const AudioMixer::VoiceId voice = mixer.createVoice();
    const AudioMixer::VoiceId effect = mixer.createVoice();
    mixer.setClip(voice, &voiceClip);
    mixer.setClip(effect, &effectClip);
    mixer.setVolume(voice, 0.5f);
    mixer.play(voice);
    mixer.play(effect);
    std::vector<float> out(2 * AudioMixer::channels);
    mixer.render(out.data(), 2);
    // The voice gives 0.5 * 0.5 = 0.25 and the effect adds 0.25 at full volume. With the group at
    // 0.4 the voice's share falls to 0.1 and the sum to 0.35.
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.5f + 0.25f);

    mixer.setGroupVolume(AudioGroup::Voices, 0.4f);
    mixer.render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.5f * 0.5f * 0.4f + 0.25f);
    mixer.setGroupVolume(AudioGroup::Voices, 0);
    mixer.render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f) << "the voices at 0 leave the effects as they were";
    EXPECT_TRUE(mixer.isPlaying(voice)) << "a silenced voice still plays on, heard again when raised";

    mixer.setGroupVolume(AudioGroup::Music, 7);
    EXPECT_FLOAT_EQ(mixer.groupVolume(AudioGroup::Music), 1);
    // A NaN has to become 0, because kept as a volume it would turn the samples it scales into
    // NaN.
    mixer.setGroupVolume(AudioGroup::Effects, std::nanf(""));
    EXPECT_FLOAT_EQ(mixer.groupVolume(AudioGroup::Effects), 0);
}
