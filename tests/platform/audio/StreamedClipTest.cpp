/*
 * Checks that a clip decoded piece by piece as it is read gives the same samples as the same file
 * decoded whole. The tests build WAV bytes long enough to be streamed, decode them in memory with
 * WavFile::decode for the expected result, and save and load them with WavFile::load for the
 * streamed clip. The two are then compared directly, through an AudioMixer, while two threads
 * read, and after a write to a copy. decoded() tells how far decoding has got, so the checks that
 * it is 0 come before anything reads a sample.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/WavError.h"
#include "platform/audio/WavFile.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using namespace perico;
using test::WavBytes;

namespace {

constexpr std::uint16_t pcm = 1;
constexpr std::uint16_t ieeeFloat = 3;

// A long file of integer samples that hit every byte value, with an odd tail
// (a partial last frame) and a chunk after the data.
std::vector<std::byte> longFile(std::uint16_t channels, std::uint16_t bits, std::uint32_t rate = 44100) {
    std::size_t width = bits / 8;
    // The division rounds down, but the extra three blocks and 7 frames still carry the data past
    // the streaming threshold.
    std::size_t frames = WavFile::streamedFrom / (width * channels) + 3 * ClipSamples::blockSize + 7;
    // The tail is one byte short of a frame: 3 bytes for 16-bit stereo, 7 for 32-bit stereo, and
    // none for 8-bit mono. It must not add to the sample count.
    WavBytes::Bytes data(frames * width * channels + width * channels - 1);
    // A fixed seed gives the same bytes on each run. Bits 16 to 23 are used because the lowest
    // bits of such a generator repeat after very few steps.
    std::uint32_t noise = 12345;
    for (std::uint8_t& byte : data) {
        noise = noise * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(noise >> 16);
    }
    return WavBytes()
        .format(pcm, channels, rate, bits)
        .chunk("data", data)
        .chunk("LIST", {1, 2, 3, 4})
        .bytes();
}

std::filesystem::path saved(const test::TemporaryFolder& folder, const std::vector<std::byte>& bytes) {
    std::filesystem::path path = folder.path() / "long.wav";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller loads the path. The name is fixed, so a second call with the same folder replaces
    // the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<float> all(const AudioClip& clip) {
    return {clip.samples().begin(), clip.samples().end()};
}

// What a mixer plays of a clip in buffers of `buffer` frames.
std::vector<float> played(const AudioClip& clip, float pitch, bool loop, std::size_t frames,
                          std::size_t buffer = 512) {
    AudioMixer mixer;
    AudioMixer::VoiceId voice = mixer.createVoice();
    mixer.setClip(voice, &clip);
    mixer.setPitch(voice, pitch);
    mixer.setLoop(voice, loop);
    // Halving a float of ordinary size is exact, so the tests can compare the output with 0.5
    // times the sample without a tolerance.
    mixer.setVolume(voice, 0.5f);
    mixer.play(voice);
    std::vector<float> out(frames * AudioMixer::channels);
    // The last buffer is cut to what remains: 1000 frames in buffers of 512 are rendered as 512
    // and then 488. Offsets are multiplied by the channel count because the output is interleaved.
    for (std::size_t at = 0; at < frames; at += buffer)
        mixer.render(out.data() + at * AudioMixer::channels, std::min(buffer, frames - at));
    return out;
}

} // namespace

struct StreamedCase {
    std::uint16_t channels;
    std::uint16_t bits;
};

class StreamedClip : public testing::TestWithParam<StreamedCase> {};

TEST_P(StreamedClip, DecodesNothingAtLoadAndGivesExactlyTheWholeDecoding) {
    test::TemporaryFolder folder;
    std::vector<std::byte> bytes = longFile(GetParam().channels, GetParam().bits);
    AudioClip whole = WavFile::decode(bytes, "long");
    AudioClip streamed = WavFile::load(saved(folder, bytes));

    EXPECT_EQ(streamed.shareSamples()->decoded(), 0u);
    EXPECT_EQ(streamed.sampleCount(), whole.sampleCount());
    EXPECT_EQ(streamed.channels(), whole.channels());
    // A piece from the middle first, then everything.
    std::vector<float> middle(16 * streamed.channels()), expected(middle.size());
    // Reads from five frames past a multiple of the block size while nothing before it has been
    // asked for, so a late piece must come out right without an earlier read.
    streamed.getData(middle, 2 * ClipSamples::blockSize + 5);
    whole.getData(expected, 2 * ClipSamples::blockSize + 5);
    EXPECT_EQ(middle, expected);
    EXPECT_EQ(all(streamed), all(whole));
}

// Covers each integer width once, with both mono and stereo. Float files are left out because they
// are decoded whole at load.
INSTANTIATE_TEST_SUITE_P(IntegerFormats, StreamedClip,
                         testing::Values(StreamedCase{1, 8}, StreamedCase{2, 16}, StreamedCase{1, 24},
                                         StreamedCase{2, 32}));

TEST(StreamedClip, PlaysFromItsFirstSampleAndDecodesOnlyAsFarAsItPlayed) {
    test::TemporaryFolder folder;
    std::vector<std::byte> bytes = longFile(2, 16);
    AudioClip whole = WavFile::decode(bytes, "long");
    AudioClip streamed = WavFile::load(saved(folder, bytes));

    std::vector<float> out = played(streamed, 1.0f, false, 1000);
    // The very first output frame is already at full value, so playback neither fades in nor drops
    // the start while decoding begins.
    EXPECT_EQ(out[0], 0.5f * whole.samples()[0]);
    EXPECT_EQ(out[1], 0.5f * whole.samples()[1]);
    EXPECT_EQ(out, played(whole, 1.0f, false, 1000));
    EXPECT_GT(streamed.shareSamples()->decoded(), 0u);
    EXPECT_LT(streamed.shareSamples()->decoded(), streamed.sampleCount());
}

struct PlayCase {
    // Becomes part of the test's name, where googletest accepts no spaces or punctuation.
    const char* name;
    float pitch;
    bool loop;
};

class StreamedPlay : public testing::TestWithParam<PlayCase> {};

// Resampled, backwards and round a loop's end, the streamed clip sounds exactly as the whole one.
TEST_P(StreamedPlay, SoundsExactlyAsTheWholeClip) {
    test::TemporaryFolder folder;
    std::vector<std::byte> bytes = longFile(2, 16, 22050);
    AudioClip whole = WavFile::decode(bytes, "long");
    AudioClip streamed = WavFile::load(saved(folder, bytes));
    std::size_t frames = 2 * whole.sampleCount() * 2 + 1000; // past the end, twice over at 22050 Hz
    EXPECT_EQ(played(streamed, GetParam().pitch, GetParam().loop, frames, 441),
              played(whole, GetParam().pitch, GetParam().loop, frames, 441));
}

// Pitches 1.3 and -0.7 land between source frames, so interpolation is compared as well as plain
// copying.
INSTANTIATE_TEST_SUITE_P(Pitches, StreamedPlay,
                         testing::Values(PlayCase{"Once", 1.0f, false}, PlayCase{"Looped", 1.3f, true},
                                         PlayCase{"Backwards", -1.0f, false},
                                         PlayCase{"BackwardsLooped", -0.7f, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(StreamedClip, ThreadsReadingAtOnceSeeTheSameSamples) {
    test::TemporaryFolder folder;
    std::vector<std::byte> bytes = longFile(2, 16);
    std::vector<float> expected = all(WavFile::decode(bytes, "long"));
    AudioClip streamed = WavFile::load(saved(folder, bytes));
    std::shared_ptr<const ClipSamples> samples = streamed.shareSamples();
    std::vector<float> seen(expected.size());
    std::thread player([&] {
        for (std::size_t at = 0; at < seen.size(); at += 1000) {
            // ensure must come before the copy, since samples beyond the decoded part are not
            // ready to read. On the last pass it is asked for more than the clip holds, while the
            // copy is clamped to the end.
            samples->ensure(at + 1000);
            std::copy(samples->data() + at, samples->data() + std::min(at + 1000, seen.size()),
                      seen.begin() + at);
        }
    });
    // Runs while the player thread is still reading. It is an EXPECT because a failing ASSERT
    // would return before the join, and destroying a joinable std::thread ends the program.
    EXPECT_EQ(all(streamed), expected);
    // The join must come before seen is compared, as the thread writes to it until then.
    player.join();
    EXPECT_EQ(seen, expected);
}

TEST(StreamedClip, WritingGivesTheClipItsOwnDecodedCopy) {
    test::TemporaryFolder folder;
    std::vector<std::byte> bytes = longFile(2, 16);
    AudioClip streamed = WavFile::load(saved(folder, bytes));
    AudioClip copy = streamed;
    std::vector<float> changed = {0.25f, -0.25f};
    // The offset counts frames, so in this stereo clip frame 10 is samples 20 and 21.
    copy.setData(changed, 10);
    std::vector<float> expected = all(WavFile::decode(bytes, "long"));
    // The original is compared before expected is patched, which shows that the write to the copy
    // did not reach it.
    EXPECT_EQ(all(streamed), expected);
    expected[20] = 0.25f;
    expected[21] = -0.25f;
    EXPECT_EQ(all(copy), expected);
}

// Float samples may be damaged (not finite): such a file is checked whole when it is loaded.
TEST(StreamedClip, ALongFloatFileIsDecodedWholeAndStillRefusedWhenDamaged) {
    test::TemporaryFolder folder;
    WavBytes::Bytes data(WavFile::streamedFrom + 4, 0);
    AudioClip good =
        WavFile::load(saved(folder, WavBytes().format(ieeeFloat, 1, 44100, 32).chunk("data", data).bytes()));
    EXPECT_EQ(good.shareSamples()->decoded(), good.samples().size());
    // With the zeros before them, these bytes read little-endian as 0x7FC00000, a NaN. It sits at
    // the very end, so only a check of the whole file finds it.
    data[data.size() - 2] = 0xC0;
    data[data.size() - 1] = 0x7F; // the last sample a NaN
    EXPECT_THROW(
        WavFile::load(saved(folder, WavBytes().format(ieeeFloat, 1, 44100, 32).chunk("data", data).bytes())),
        WavError);
}
