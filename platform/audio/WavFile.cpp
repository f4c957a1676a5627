/*
 * Converts between WAV bytes and AudioClip. Reading goes through parse, which checks the header
 * and chunk sizes against the real length and returns the format with a view into the caller's
 * bytes, not a copy; those bytes must therefore outlive the decoding. The samples are then either
 * turned into floats at once or, for long integer files loaded from disk, decoded in pieces when
 * the clip asks for them. Writing produces 16-bit PCM with a minimal header.
 */
#include "platform/audio/WavFile.h"

#include "platform/audio/WavError.h"
#include "platform/files/AtomicFile.h"
#include "platform/math/BitCast.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

namespace perico {

namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;
// 12 bytes of RIFF header, 8 + 16 of fmt chunk and 8 of data chunk header.
constexpr std::size_t headerSize = 44;
// The tail shared by the sub-format GUIDs of extensible PCM and float.
constexpr std::array<std::uint8_t, 14> subFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct Format {
    std::uint16_t tag;
    int channels;
    int rate;
    int bits;
    std::size_t blockAlign;
};

[[noreturn]] void fail(const std::string& name, const std::string& what) {
    throw WavError("WAV file '" + name + "': " + what);
}

// Reads a little-endian number of up to four bytes: 0x44 0xAC gives 0xAC44, or 44100. There is no
// bounds check here, so callers must make sure that at + width lies within bytes.
std::uint32_t le(std::span<const std::byte> bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(std::to_integer<std::uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

std::string tagAt(std::span<const std::byte> bytes, std::size_t at) {
    std::string tag(4, ' ');
    for (std::size_t i = 0; i < 4; ++i) {
        char c = static_cast<char>(bytes[at + i]);
        // Tags end up in error messages, so unprintable bytes are replaced. None of the tags
        // looked for contains '?', so the replacement cannot produce a false match.
        tag[i] = (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return tag;
}

// In an extensible chunk the sub-format GUID fills bytes 24 to 39. Its first two bytes hold the
// real format tag and the other 14 must equal the shared tail, which is why 40 bytes are needed.
std::uint16_t extensibleTag(std::span<const std::byte> chunk, const std::string& name) {
    if (chunk.size() < 40) fail(name, "extensible fmt chunk of " + std::to_string(chunk.size()) + " bytes");
    for (std::size_t i = 0; i < subFormatTail.size(); ++i)
        if (std::to_integer<std::uint8_t>(chunk[26 + i]) != subFormatTail[i])
            fail(name, "unknown sub-format");
    return static_cast<std::uint16_t>(le(chunk, 24, 2));
}

Format parseFormat(std::span<const std::byte> chunk, const std::string& name) {
    if (chunk.size() < 16)
        fail(name, "fmt chunk of " + std::to_string(chunk.size()) + " bytes, at least 16 needed");
    auto tag = static_cast<std::uint16_t>(le(chunk, 0, 2));
    // From here on the tag is the resolved one, so the rest of the decoder needs to know only PCM
    // and float.
    if (tag == formatExtensible) tag = extensibleTag(chunk, name);
    int channels = static_cast<int>(le(chunk, 2, 2));
    std::uint32_t rate = le(chunk, 4, 4);
    std::uint32_t byteRate = le(chunk, 8, 4);
    std::size_t blockAlign = le(chunk, 12, 2);
    int bits = static_cast<int>(le(chunk, 14, 2));

    bool pcm = tag == formatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool ieee = tag == formatFloat && bits == 32;
    if (!pcm && !ieee)
        fail(name,
             "unsupported encoding (format " + std::to_string(tag) + ", " + std::to_string(bits) + " bits)");
    if (channels < 1) fail(name, "no channels");
    if (rate < 1 || rate > INT_MAX) fail(name, "frame rate " + std::to_string(rate));
    // Stereo at 16 bits must give 2 * 2 = 4. With at least one channel and 8 bits ensured above,
    // this also rules out a zero blockAlign, by which sampleCountOf divides.
    if (blockAlign != static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8))
        fail(name, "frame size " + std::to_string(blockAlign) + " does not match " +
                       std::to_string(channels) + " channels of " + std::to_string(bits) + " bits");
    // Multiplied in 64 bits, because a large rate times the frame size could wrap around in 32 and
    // match by accident.
    if (std::uint64_t{byteRate} != std::uint64_t{rate} * blockAlign)
        fail(name, "byte rate " + std::to_string(byteRate) + " does not match the frame rate and size");
    return {tag, channels, static_cast<int>(rate), bits, blockAlign};
}

float sampleAt(std::span<const std::byte> data, std::size_t at, const Format& format) {
    switch (format.bits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes about
        // 0.992.
        return (static_cast<float>(le(data, at, 1)) - 128.0f) / 128.0f;
    case 16:
        // The cast to int16_t brings the sign back: 0x8000 is read as -32768 and becomes -1.
        return static_cast<float>(static_cast<std::int16_t>(le(data, at, 2))) / 32768.0f;
    case 24: {
        // Moving the value to the top of the 32 bits and back again copies its sign bit downwards:
        // 0xFFFFFF becomes 0xFFFFFF00 and then -1, not 16777215.
        auto value = static_cast<std::int32_t>(le(data, at, 3) << 8) >> 8;
        return static_cast<float>(value) / 8388608.0f;
    }
    default:
        // parseFormat lets only 32-bit samples get this far, and the tag alone tells float from
        // integer.
        if (format.tag == formatFloat) return bitCast<float>(le(data, at, 4));
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(le(data, at, 4))) /
                                  2147483648.0);
    }
}

// first counts single samples across the channels, not frames: in stereo, frame 10 starts at first
// = 20. The caller must keep first + out.size() within sampleCountOf, as nothing is checked here.
void decodeInto(std::span<const std::byte> data, const Format& format, std::size_t first,
                std::span<float> out) {
    std::size_t width = static_cast<std::size_t>(format.bits / 8);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = sampleAt(data, (first + i) * width, format);
}

// A trailing partial frame is dropped: the recordings declare two-sample frames
// over an odd number of samples.
std::size_t sampleCountOf(std::span<const std::byte> data, const Format& format) {
    // The division comes first to round down to whole frames: 10 bytes of 4-byte stereo frames
    // give 2 frames, so 4 samples.
    return data.size() / format.blockAlign * static_cast<std::size_t>(format.channels);
}

std::vector<float> decodeSamples(std::span<const std::byte> data, const Format& format,
                                 const std::string& name) {
    std::vector<float> samples(sampleCountOf(data, format));
    decodeInto(data, format, 0, samples);
    // Only float data can fail this test; it keeps NaN and infinities out of the clip.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (!std::isfinite(samples[i])) fail(name, "sample " + std::to_string(i) + " is not a finite number");
    return samples;
}

struct Parsed {
    Format format;
    std::span<const std::byte> data;
};

Parsed parse(std::span<const std::byte> bytes, const std::string& name) {
    if (bytes.size() < 12)
        fail(name, "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)");
    if (tagAt(bytes, 0) != "RIFF" || tagAt(bytes, 8) != "WAVE") fail(name, "not a RIFF/WAVE file");
    // The RIFF size leaves out its own first 8 bytes. The sum is made in 64 bits so that a size
    // near 4 GiB does not wrap to a small end. Bytes after end are ignored.
    std::uint64_t end = 8 + std::uint64_t{le(bytes, 4, 4)};
    if (end < 12) fail(name, "RIFF size " + std::to_string(end - 8) + " is too small");
    if (end > bytes.size())
        fail(name, "the RIFF header declares " + std::to_string(end) + " bytes but the file has " +
                       std::to_string(bytes.size()));

    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    std::uint64_t at = 12;
    // An odd last chunk without its pad byte leaves at one past end, so the loop has to test for
    // less, not for equality.
    while (at < end) {
        if (end - at < 8) fail(name, "truncated chunk header at offset " + std::to_string(at));
        std::string id = tagAt(bytes, at);
        std::uint64_t size = le(bytes, at + 4, 4);
        std::uint64_t body = at + 8;
        // Compared with what remains, which cannot go below zero because the 8 header bytes were
        // checked above.
        if (size > end - body)
            fail(name, "chunk '" + id + "' at offset " + std::to_string(at) + " declares " +
                           std::to_string(size) + " bytes but only " + std::to_string(end - body) +
                           " remain");
        auto chunk = bytes.subspan(body, size);
        // Other chunks are stepped over. fmt and data may come in either order, since nothing is
        // decoded until both are found.
        if (id == "fmt ") {
            if (format) fail(name, "a second fmt chunk at offset " + std::to_string(at));
            format = parseFormat(chunk, name);
        } else if (id == "data") {
            if (data) fail(name, "a second data chunk at offset " + std::to_string(at));
            data = chunk;
        }
        // Odd-sized chunks are followed by a pad byte; a missing pad at the very end is tolerated.
        at = body + size + (size & 1);
    }
    if (!format) fail(name, "no fmt chunk");
    if (!data) fail(name, "no data chunk");
    return {*format, *data};
}

void put(std::vector<std::byte>& out, std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>(tag[i]));
}

std::int16_t toPcm16(float sample) {
    // NaN would pass through clamp, and converting it to an integer is undefined. Infinities
    // become silence as well, not full scale.
    if (!std::isfinite(sample)) return 0;
    // Scaling by 32768 mirrors the 16-bit case of sampleAt, so such samples survive a decode and
    // encode unchanged. A sample of 1.0 gives 32768, one too many for the type, hence the second
    // clamp.
    float scaled = std::round(std::clamp(sample, -1.0f, 1.0f) * 32768.0f);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

AudioClip wholeClip(const Parsed& parsed, std::string name) {
    std::vector<float> samples = decodeSamples(parsed.data, parsed.format, name);
    return AudioClip(std::move(name), parsed.format.channels, parsed.format.rate, std::move(samples));
}

} // namespace

AudioClip WavFile::decode(std::span<const std::byte> bytes, std::string name) {
    // parse still needs the name for its messages, so it is moved only afterwards.
    Parsed parsed = parse(bytes, name);
    return wholeClip(parsed, std::move(name));
}

AudioClip WavFile::load(const std::filesystem::path& path) {
    // Opened at the end, so that tellg gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw WavError("cannot open the WAV file " + path.string());
    // One read of the whole file: a soundtrack of megabytes is read before the first frame.
    std::streamoff size = in.tellg();
    if (size < 0) throw WavError("cannot read the WAV file " + path.string());
    // Shared, because a streamed clip's decoder has to keep these bytes after load returns.
    auto raw = std::make_shared<std::vector<std::byte>>(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(raw->data()), size);
    // A file that shrank after its size was taken gives a short read, which is refused.
    if (in.gcount() != size) throw WavError("cannot read the WAV file " + path.string());
    std::string name = path.stem().string();
    Parsed parsed = parse(*raw, name);
    // Integer samples are always finite, so nothing of such a file can fail once it
    // is parsed: a long one is decoded as it plays instead of before the first frame.
    if (parsed.format.tag == formatFloat || parsed.data.size() < streamedFrom)
        return wholeClip(parsed, std::move(name));
    // raw is not used in the body, but capturing it keeps the buffer alive that data points into.
    // Dropping it would leave the view dangling once load returns.
    auto decoder = [raw, data = parsed.data, format = parsed.format](
                       std::size_t first, std::span<float> out) { decodeInto(data, format, first, out); };
    return AudioClip(std::move(name), parsed.format.channels, parsed.format.rate,
                     sampleCountOf(parsed.data, parsed.format), decoder);
}

AudioClip WavFile::loadAddress(std::string_view address) {
    // The path is taken literally (no percent-decoding): the app builds these
    // addresses from real paths by plain concatenation.
    constexpr std::string_view scheme = "file://";
    if (address.starts_with(scheme)) return load(std::filesystem::path(address.substr(scheme.size())));
    if (address.find("://") != std::string_view::npos)
        throw WavError("only local files can be loaded, not " + std::string(address));
    return load(std::filesystem::path(address));
}

std::vector<std::byte> WavFile::encodePcm16(const AudioClip& clip) {
    std::span<const float> samples = clip.samples();
    std::uint64_t dataBytes = 2 * std::uint64_t{samples.size()};
    auto channels = static_cast<std::uint32_t>(clip.channels());
    auto rate = static_cast<std::uint32_t>(clip.frequency());
    // Each limit guards a header field: the RIFF size holds 36 + dataBytes in 32 bits, the frame
    // size holds channels * 2 in 16 bits (32767 gives 65534), and the byte rate has 32 bits.
    if (dataBytes > UINT32_MAX - 36 || channels > 32767 || std::uint64_t{rate} * channels * 2 > UINT32_MAX)
        throw std::length_error("audio clip '" + clip.name() + "' does not fit a 16-bit WAV file");
    std::vector<std::byte> out;
    out.reserve(headerSize + dataBytes);
    putTag(out, "RIFF");
    // The 36 bytes are those of the header after this field: 4 for "WAVE", 24 for the fmt chunk
    // and 8 for the data chunk's header.
    put(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, formatPcm, 2);
    put(out, channels, 2);
    put(out, rate, 4);
    // Byte rate and frame size follow from the channels and the rate, as parseFormat demands when
    // the file is read back.
    put(out, rate * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    putTag(out, "data");
    put(out, static_cast<std::uint32_t>(dataBytes), 4);
    // The detour through uint16_t keeps a negative sample's two low bytes: -1 is written as FF FF.
    for (float sample : samples)
        put(out, static_cast<std::uint16_t>(toPcm16(sample)), 2);
    return out;
}

void WavFile::savePcm16(const std::filesystem::path& path, const AudioClip& clip) {
    // The encoding is finished before the write begins, so a clip that does not fit throws without
    // touching the path.
    AtomicFile::write(path, std::span<const std::byte>(encodePcm16(clip)));
}

} // namespace perico
