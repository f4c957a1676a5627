/*
 * Builds small RIFF/WAVE files byte by byte and checks what WavFile turns them into: the right
 * floats, or a WavError that says why. Good files cover a round trip through 16 bits, saving and
 * loading, and the sample encodings; damaged ones come from the same builder with a wrong size,
 * tag or field. The TEST_P bodies run once per row of the table registered below them. The later
 * tests cut or overwrite a file at each position and check half frames and pad bytes.
 */
#include "platform/audio/WavFile.h"
#include "platform/audio/WavError.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

using namespace perico;
using test::WavBytes;
using Bytes = WavBytes::Bytes;

namespace {

constexpr std::uint16_t pcm = 1;
constexpr std::uint16_t ieeeFloat = 3;

// Stores the bit pattern rather than a converted number, so 0.25f and even a NaN reach the decoder
// exactly as written.
Bytes floatBytes(std::initializer_list<float> values) {
    Bytes out;
    for (float value : values)
        WavBytes::put(out, std::bit_cast<std::uint32_t>(value), 4);
    return out;
}

std::vector<std::byte> monoFile(std::uint16_t tag, std::uint16_t bits, const Bytes& data) {
    return WavBytes().format(tag, 1, 44100, bits).chunk("data", data).bytes();
}

std::vector<float> decoded(const std::vector<std::byte>& bytes) {
    AudioClip clip = WavFile::decode(bytes, "test");
    return {clip.samples().begin(), clip.samples().end()};
}

} // namespace

struct RoundTripCase {
    int channels;
    int frequency;
};

class WavRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(WavRoundTrip, KeepsFormatAndSamples) {
    auto [channels, frequency] = GetParam();
    std::vector<float> samples;
    for (int i = 0; i < 30 * channels; ++i)
        samples.push_back(std::sin(0.37f * static_cast<float>(i)) * 0.9f);
    // Full scale is the edge of 16 bits: the highest value a file can give back is 32767/32768, so
    // 1.0 returns 1/32768 low, which the tolerance below just admits, while -1.0 has an exact
    // code, -32768.
    samples[0] = 1.0f;
    samples[1] = -1.0f;
    AudioClip original("tone", channels, frequency, samples);

    AudioClip back = WavFile::decode(WavFile::encodePcm16(original), "back");
    EXPECT_EQ(back.name(), "back");
    EXPECT_EQ(back.channels(), channels);
    EXPECT_EQ(back.frequency(), frequency);
    ASSERT_EQ(back.sampleCount(), original.sampleCount());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(back.samples()[i], samples[i], 1.0 / 32768) << i;

    // What came out of a 16-bit file goes back in unchanged.
    AudioClip again = WavFile::decode(WavFile::encodePcm16(back), "again");
    // Exact equality is fair here: each float in back is some k/32768 with a whole k, so the
    // encoder has to find the same k again.
    EXPECT_TRUE(std::equal(again.samples().begin(), again.samples().end(), back.samples().begin()));
}

INSTANTIATE_TEST_SUITE_P(Formats, WavRoundTrip,
                         testing::Values(RoundTripCase{1, 44100}, RoundTripCase{2, 22050},
                                         RoundTripCase{6, 8000}));

// The clip's name is the file name without its extension, and the extension plays no part in
// decoding: a ".data" file is read as WAV.
TEST(WavFile, SavedFileLoadsByPathAndLocalAddressNamedAfterTheFile) {
    test::TemporaryFolder folder;
    std::filesystem::path path = folder.path() / "ma.data";
    WavFile::savePcm16(path, AudioClip("x", 1, 44100, {0.5f, -0.5f, 0.25f}));

    // An absolute POSIX path starts with a slash, so the two prefixes give three and four slashes,
    // and both must lead to the file.
    for (const AudioClip& clip : {WavFile::load(path), WavFile::loadAddress("file://" + path.string()),
                                  WavFile::loadAddress("file:///" + path.string())}) {
        EXPECT_EQ(clip.name(), "ma");
        EXPECT_EQ(clip.sampleCount(), 3u);
        EXPECT_FLOAT_EQ(clip.samples()[1], -0.5f);
    }
    EXPECT_THROW(WavFile::loadAddress("https://example.org/ma.wav"), WavError);
    EXPECT_THROW(WavFile::load(folder.path() / "missing.data"), WavError);
}

struct EncodingCase {
    const char* name;
    std::uint16_t tag;
    std::uint16_t bits;
    Bytes data;
    std::vector<float> expected;
};

class WavEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(WavEncoding, DecodesToFloats) {
    const EncodingCase& c = GetParam();
    // Compared without tolerance: the integer rows divide by a power of two, and even
    // 8388607/8388608 fits a float's 24 significant bits.
    EXPECT_EQ(decoded(monoFile(c.tag, c.bits, c.data)), c.expected);
}

// 8-bit data is unsigned around 0x80, so 0xFF gives (255 - 128) / 128. The wider integers are
// signed with the low byte first: 00 00 C0 is 0xC00000, or -4194304, and over 8388608 that is
// -0.5. Float data passes as it is, with -1.5 not clipped to the range of the integer formats.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WavEncoding,
    testing::Values(
        EncodingCase{"pcm8", pcm, 8, {0x00, 0x80, 0xFF}, {-1.0f, 0.0f, 127.0f / 128}},
        EncodingCase{"pcm16", pcm, 16, {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40}, {-1.0f, 32767.0f / 32768, 0.5f}},
        EncodingCase{"pcm24",
                     pcm,
                     24,
                     {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0xC0},
                     {-1.0f, 8388607.0f / 8388608, -0.5f}},
        EncodingCase{"pcm32", pcm, 32, {0, 0, 0, 0x80, 0, 0, 0, 0x40}, {-1.0f, 0.5f}},
        EncodingCase{"float32", ieeeFloat, 32, floatBytes({0.25f, -1.5f}), {0.25f, -1.5f}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The leading tag 0xFFFE only points to an extension; the real encoding is the tag at the start of
// the sub-format, PCM here. The extension size of 22 counts 2 bytes of valid bits, 4 of mask and
// 16 of sub-format.
TEST(WavFile, DecodesExtensibleFormat) {
    Bytes format = WavBytes::formatBody(0xFFFE, 2, 48000, 16);
    WavBytes::put(format, 22, 2);  // extension size
    WavBytes::put(format, 16, 2);  // valid bits
    WavBytes::put(format, 3, 4);   // speaker mask
    WavBytes::put(format, pcm, 2); // sub-format: PCM
    format.insert(format.end(),
                  {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
    AudioClip clip = WavFile::decode(
        WavBytes().chunk("fmt ", format).chunk("data", {0x00, 0x40, 0x00, 0xC0}).bytes(), "ext");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 48000);
    EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
              (std::vector<float>{0.5f, -0.5f}));
}

struct DamagedCase {
    const char* name;
    std::vector<std::byte> bytes;
    const char* says;
};

class DamagedWav : public testing::TestWithParam<DamagedCase> {};

// Catches the error instead of using EXPECT_THROW because the message matters: it must hold the
// expected reason, which proves which check refused the file, and the name given to decode, so a
// log shows which file failed.
TEST_P(DamagedWav, IsRejectedWithAReason) {
    const DamagedCase& c = GetParam();
    try {
        WavFile::decode(c.bytes, "broken");
        FAIL() << "accepted " << c.name;
    } catch (const WavError& error) {
        EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos) << error.what();
    }
}

namespace {

const Bytes fourSamples = {1, 0, 2, 0, 3, 0, 4, 0};

std::vector<std::byte> withFormat(const Bytes& format, const Bytes& data = fourSamples) {
    return WavBytes().chunk("fmt ", format).chunk("data", data).bytes();
}

// Starts from a valid mono 16-bit body, so just the chosen field lies. The value goes in low byte
// first: 1000 over 4 bytes becomes E8 03 00 00. The caller keeps field + width within the body.
Bytes lyingFormat(int field, std::uint32_t value, int width) {
    Bytes format = WavBytes::formatBody(pcm, 1, 44100, 16);
    for (int i = 0; i < width; ++i)
        format[static_cast<std::size_t>(field + i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return format;
}

// The RIFF size in the header keeps its old value, so a cut shows up as a file shorter than it
// declares.
std::vector<std::byte> truncated(std::vector<std::byte> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

std::vector<std::byte> renamed(std::vector<std::byte> bytes, std::size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(tag[i]);
    return bytes;
}

// Needs fourSamples to be constructed already, so it has to stay below that definition: such
// objects in one source file are initialised in order.
const std::vector<std::byte> good = WavBytes().format(pcm, 1, 44100, 16).chunk("data", fourSamples).bytes();

} // namespace

// A number after a chunk's data, or passed to bytes, replaces the true size while the content
// stays the same. With all ones, a bounds check done in 32 bits would wrap, 44 + 0xFFFFFFFF giving
// 43, and pass. The lying fields contradict the rest of the header: mono 16-bit has a frame of 2
// bytes, not 4, and a byte rate of 88200, not 1000. The bad float is the second, reported as
// sample 1 because counting starts at zero.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWav,
    testing::Values(
        DamagedCase{"DataLongerThanFile",
                    WavBytes().format(pcm, 1, 44100, 16).chunk("data", fourSamples, 4000).bytes(),
                    "declares 4000"},
        DamagedCase{"DataSizeAllOnes",
                    WavBytes().format(pcm, 1, 44100, 16).chunk("data", fourSamples, 0xFFFFFFFF).bytes(),
                    "declares"},
        DamagedCase{"FormatLongerThanFile",
                    WavBytes().chunk("fmt ", WavBytes::formatBody(pcm, 1, 44100, 16), 400).bytes(), "'fmt '"},
        DamagedCase{"RiffLongerThanFile",
                    WavBytes().format(pcm, 1, 44100, 16).chunk("data", fourSamples).bytes(90),
                    "RIFF header declares"},
        DamagedCase{"RiffTooSmall", WavBytes().format(pcm, 1, 44100, 16).bytes(2), "RIFF size"},
        DamagedCase{"CutInsideData", truncated(good, good.size() - 1), "RIFF header declares"},
        DamagedCase{"CutInsideHeader", truncated(good, 10), "too short"},
        DamagedCase{"ChunkHeaderCut", WavBytes().format(pcm, 1, 44100, 16).chunk("da", {}, {}, false).bytes(),
                    "truncated chunk header"},
        DamagedCase{"NotRiff", renamed(good, 0, "RIFX"), "not a RIFF/WAVE"},
        DamagedCase{"NotWave", renamed(good, 8, "AVI "), "not a RIFF/WAVE"},
        DamagedCase{"NoFormat", WavBytes().chunk("data", fourSamples).bytes(), "no fmt"},
        DamagedCase{"NoData", WavBytes().format(pcm, 1, 44100, 16).bytes(), "no data"},
        DamagedCase{"ShortFormat", withFormat(Bytes(14, 0)), "at least 16"},
        DamagedCase{"FrameSizeLie", withFormat(lyingFormat(12, 4, 2)), "frame size"},
        DamagedCase{"ByteRateLie", withFormat(lyingFormat(8, 1000, 4)), "byte rate"},
        DamagedCase{"NoChannels", withFormat(lyingFormat(2, 0, 2)), "no channels"},
        DamagedCase{"ZeroRate", withFormat(WavBytes::formatBody(pcm, 1, 0, 16)), "frame rate"},
        DamagedCase{"TwelveBits", withFormat(WavBytes::formatBody(pcm, 1, 44100, 12)), "unsupported"},
        DamagedCase{"DoubleFloat", withFormat(WavBytes::formatBody(ieeeFloat, 1, 44100, 64)), "unsupported"},
        DamagedCase{"Adpcm", withFormat(WavBytes::formatBody(2, 1, 44100, 16)), "unsupported"},
        DamagedCase{"ShortExtensible", withFormat(WavBytes::formatBody(0xFFFE, 1, 44100, 16)), "extensible"},
        DamagedCase{
            "TwoFormats",
            WavBytes().format(pcm, 1, 44100, 16).format(pcm, 1, 44100, 16).chunk("data", fourSamples).bytes(),
            "second fmt"},
        DamagedCase{"TwoData",
                    WavBytes()
                        .format(pcm, 1, 44100, 16)
                        .chunk("data", fourSamples)
                        .chunk("data", fourSamples)
                        .bytes(),
                    "second data"},
        DamagedCase{"NotANumber",
                    WavBytes()
                        .format(ieeeFloat, 1, 44100, 32)
                        .chunk("data", floatBytes({0.5f, std::numeric_limits<float>::quiet_NaN()}))
                        .bytes(),
                    "sample 1"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(WavFile, NoPrefixOrSingleByteDamageReadsOutOfBounds) {
    // Run under the sanitizers this shows that no damage reads past the bytes given.
    std::vector<std::byte> file = WavBytes().format(pcm, 2, 22050, 16).chunk("data", fourSamples).bytes();
    // The header still declares all 52 bytes, so each shorter prefix, the empty one included, must
    // be refused.
    for (std::size_t keep = 0; keep < file.size(); ++keep) {
        // A copy of its own ends where the prefix ends, so a read past it is not hidden by the
        // rest of the file.
        std::vector<std::byte> prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_THROW(WavFile::decode(prefix, "cut"), WavError) << keep;
    }
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (std::byte value : {std::byte{0x00}, std::byte{0x7F}, std::byte{0xFF}}) {
            std::vector<std::byte> damaged = file;
            damaged[at] = value;
            // Either outcome is fine, as a changed sample byte still leaves a valid file; another
            // exception type would fail the test. The 8 data bytes hold at most 4 samples of 16
            // bits.
            try {
                AudioClip clip = WavFile::decode(damaged, "damaged");
                EXPECT_LE(clip.samples().size(), 4u);
            } catch (const WavError&) {
            }
        }
    }
}

// The recordings declare two channels of 16 bits over a mono sample sequence, so
// an odd number of samples leaves half a frame at the end of the data.
TEST(WavFile, PartialLastFrameIsDroppedAlone) {
    // frames is dataBytes over the frame size, rounded down: 7 bytes of two 24-bit channels make 7
    // / 6 = 1 frame. The row with 2 bytes over a 4-byte frame must give an empty clip, not an
    // error.
    struct Case {
        std::uint16_t channels;
        std::uint16_t bits;
        std::size_t dataBytes;
        std::size_t frames;
    };
    for (Case c :
         {Case{2, 16, 10, 2}, Case{2, 16, 2, 0}, Case{1, 16, 7, 3}, Case{2, 24, 7, 1}, Case{3, 8, 8, 2}}) {
        Bytes data;
        for (std::size_t i = 0; i < c.dataBytes; ++i)
            data.push_back(static_cast<std::uint8_t>(0x10 + i));
        AudioClip clip = WavFile::decode(
            WavBytes().format(pcm, c.channels, 22050, c.bits).chunk("data", data).bytes(), "r");
        EXPECT_EQ(clip.sampleCount(), c.frames) << c.channels << "x" << c.bits << " over " << c.dataBytes;
        // The same data cut to whole frames, 2 * 3 * 8 / 8 = 6 bytes in the last row. Equal
        // samples show that the remainder is dropped without shifting or altering what precedes
        // it.
        AudioClip whole = WavFile::decode(
            WavBytes()
                .format(pcm, c.channels, 22050, c.bits)
                .chunk("data", Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(
                                                                      c.frames * c.channels * c.bits / 8)))
                .bytes(),
            "w");
        EXPECT_TRUE(std::equal(clip.samples().begin(), clip.samples().end(), whole.samples().begin(),
                               whole.samples().end()));
    }
}

TEST(WavFile, ReadsTheRecordingHeaderAsWritten) {
    // 44 header bytes: two channels at 22050 frames per second, five 16-bit samples.
    Bytes file = {'R', 'I', 'F', 'F'};
    WavBytes::put(file, 36 + 10, 4);
    file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    for (auto [value, width] : std::initializer_list<std::pair<std::uint32_t, int>>{
             {16, 4}, {1, 2}, {2, 2}, {22050, 4}, {88200, 4}, {4, 2}, {16, 2}})
        WavBytes::put(file, value, width);
    file.insert(file.end(), {'d', 'a', 't', 'a'});
    WavBytes::put(file, 10, 4);
    for (std::int16_t sample : {32760, -32760, 16380, 0, 100})
        WavBytes::put(file, static_cast<std::uint16_t>(sample), 2);
    ASSERT_EQ(file.size(), 54u);

    std::vector<std::byte> bytes(file.size());
    std::transform(file.begin(), file.end(), bytes.begin(), [](std::uint8_t b) { return std::byte{b}; });
    AudioClip clip = WavFile::decode(bytes, "Syllables/ma");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 22050);
    // 10 data bytes over 4-byte frames give 2 frames; the fifth sample, 100, is dropped, and index
    // 3 is the last one kept.
    EXPECT_EQ(clip.sampleCount(), 2u);
    EXPECT_FLOAT_EQ(clip.samples()[0], 32760.0f / 32768);
    EXPECT_FLOAT_EQ(clip.samples()[3], 0.0f);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f / 22050);
}

// A chunk with an odd size is followed by one byte its size does not count. Were it taken as
// audio, a fourth sample would appear. The values follow the 8-bit rule: 0xC0 gives (192 - 128) /
// 128 = 0.5.
TEST(WavFile, SkipsOddChunksWithTheirPadByte) {
    // An odd "LIST" chunk before the data, and an odd data chunk followed by one more chunk.
    std::vector<std::byte> file = WavBytes()
                                      .format(pcm, 1, 8000, 8)
                                      .chunk("LIST", {1, 2, 3})
                                      .chunk("data", {0x80, 0xC0, 0x40})
                                      .chunk("cue ", {9, 9})
                                      .bytes();
    EXPECT_EQ(decoded(file), (std::vector<float>{0.0f, 0.5f, -0.5f}));

    // Without the pad, the next chunk's header would be read one byte early.
    std::vector<std::byte> unpadded =
        WavBytes().format(pcm, 1, 8000, 8).chunk("LIST", {1, 2, 3}, {}, false).chunk("data", {0x80}).bytes();
    EXPECT_THROW(WavFile::decode(unpadded, "unpadded"), WavError);

    // A missing pad byte at the very end is harmless.
    std::vector<std::byte> lastUnpadded =
        WavBytes().format(pcm, 1, 8000, 8).chunk("data", {0x80, 0xC0, 0x40}, {}, false).bytes();
    EXPECT_EQ(decoded(lastUnpadded), (std::vector<float>{0.0f, 0.5f, -0.5f}));
}
