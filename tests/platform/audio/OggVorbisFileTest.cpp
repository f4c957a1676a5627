#include "platform/audio/OggVorbisFile.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioFileError.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

using namespace perico;

namespace {

constexpr int rate = 22050;
constexpr double seconds = 1.5;

// A stereo tone, left 440 Hz and right 660 Hz, encoded by sox as the build encodes the voices.
std::filesystem::path tone(const test::TemporaryFolder& folder) {
    auto path = folder.path() / "tono.ogg";
    auto made = test::AppRun::run("sox", {"-R", "-n", "-r", std::to_string(rate), "-c", "2", "-C", "-1",
                                          path.string(), "synth", std::to_string(seconds), "sine", "440",
                                          "sine", "660", "gain", "-6"});
    if (made.exitCode != 0) throw std::runtime_error("sox: " + made.errors);
    return path;
}

std::vector<std::byte> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(raw.size());
    std::transform(raw.begin(), raw.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

double rms(std::span<const float> samples, std::size_t channel, int channels) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = channel; i < samples.size(); i += static_cast<std::size_t>(channels), ++n)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(n));
}

} // namespace

// Loaded, it is decoded block by block as it is read, and gives exactly what a
// whole decode gives: the length to the frame and each channel its own tone.
TEST(OggVorbisFile, AStreamedClipMatchesTheWholeDecodeFrameForFrame) {
    test::TemporaryFolder folder;
    auto path = tone(folder);
    AudioClip whole = OggVorbisFile::decode(bytesOf(path), "tono");
    AudioClip streamed = OggVorbisFile::load(path);
    EXPECT_EQ(streamed.name(), "tono");
    EXPECT_EQ(streamed.channels(), 2);
    EXPECT_EQ(streamed.frequency(), rate);
    EXPECT_EQ(streamed.sampleCount(), static_cast<std::size_t>(rate * seconds));
    EXPECT_EQ(streamed.shareSamples()->decoded(), 0u) << "nothing is decoded before it is read";
    ASSERT_EQ(whole.samples().size(), streamed.samples().size());
    EXPECT_TRUE(std::equal(whole.samples().begin(), whole.samples().end(), streamed.samples().begin()));
    // -6 dB sines: an RMS of 0.5 / sqrt(2) in each channel.
    EXPECT_NEAR(rms(streamed.samples(), 0, 2), 0.3536, 0.02);
    EXPECT_NEAR(rms(streamed.samples(), 1, 2), 0.3536, 0.02);
}

TEST(OggVorbisFile, ADamagedFileRaisesAnErrorThatNamesIt) {
    test::TemporaryFolder folder;
    auto good = bytesOf(tone(folder));
    auto flipped = good;
    flipped[flipped.size() / 2] ^= std::byte{0x10};
    std::vector<std::byte> noise(4000);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::byte>(i * 7919 % 251);
    const std::vector<std::pair<const char*, std::vector<std::byte>>> cases = {
        {"empty", {}},
        {"noise", noise},
        {"headers cut short", std::vector<std::byte>(good.begin(), good.begin() + 60)},
        // The checksums find what the decoder would trust: a damaged page, a download cut short.
        {"one byte of the sound damaged", flipped},
        {"its last page cut short", std::vector<std::byte>(good.begin(), good.end() - 10)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        try {
            OggVorbisFile::decode(bytes, "roto");
            ADD_FAILURE() << "decoded";
        } catch (const AudioFileError& error) {
            EXPECT_NE(std::string(error.what()).find("'roto'"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(OggVorbisFile::load(folder.path() / "missing.ogg"), AudioFileError);
}

// An asset keeps its file, which the events file reports when it plays.
TEST(AudioFile, ReadsEachFormatByItsExtensionAndKeepsTheFile) {
    test::TemporaryFolder folder;
    auto ogg = tone(folder);
    AudioClip clip = AudioFile::load(ogg);
    EXPECT_EQ(clip.source(), ogg.generic_string());
    EXPECT_EQ(clip.channels(), 2);
    auto wav = folder.path() / "tono.wav";
    ASSERT_EQ(test::AppRun::run("sox", {ogg.string(), wav.string()}).exitCode, 0);
    AudioClip fromWav = AudioFile::load(wav);
    EXPECT_EQ(fromWav.source(), wav.generic_string());
    EXPECT_EQ(fromWav.sampleCount(), clip.sampleCount());
}
