#include "platform/audio/OggVorbisFile.h"

#include "platform/audio/AudioFileError.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace perico {

namespace {

// No sound of ours is longer, wider or faster than this; a stream claiming more is damaged.
constexpr std::size_t longestSeconds = 60 * 60;
constexpr int mostChannels = 8;
constexpr unsigned int fastestRate = 192000;

using Bytes = std::shared_ptr<const std::vector<std::byte>>;

struct CloseVorbis {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};
using Vorbis = std::unique_ptr<stb_vorbis, CloseVorbis>;

[[noreturn]] void fail(const std::string& name, const std::string& what) {
    throw AudioFileError("Ogg Vorbis file '" + name + "': " + what);
}

std::uint32_t le32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// The Ogg pages' checksum: CRC-32 with polynomial 0x04C11DB7, unreflected, from 0,
// a byte at a time through a table (every page of every clip is checked on load).
constexpr std::array<std::uint32_t, 256> oggCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        table[i] = crc;
    }
    return table;
}();

std::uint32_t oggCrc(std::span<const std::byte> page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself counts as zeros.
        auto byte = (i >= 22 && i < 26) ? std::uint32_t{0} : std::to_integer<std::uint32_t>(page[i]);
        crc = (crc << 8) ^ oggCrcTable[(crc >> 24) ^ byte];
    }
    return crc;
}

// Every page whole and with its checksum right, before the decoder sees a byte:
// the decoder trusts its input (a damaged setup header can crash it), and a file
// damaged on disk or cut short in a download is found here.
void checkPages(std::span<const std::byte> bytes, const std::string& name) {
    constexpr std::size_t header = 27;
    std::size_t at = 0;
    if (bytes.empty()) fail(name, "empty");
    while (at < bytes.size()) {
        if (bytes.size() - at < header) fail(name, "a page cut short at byte " + std::to_string(at));
        auto view = bytes.subspan(at);
        if (std::to_integer<char>(view[0]) != 'O' || std::to_integer<char>(view[1]) != 'g' ||
            std::to_integer<char>(view[2]) != 'g' || std::to_integer<char>(view[3]) != 'S' ||
            std::to_integer<int>(view[4]) != 0)
            fail(name, "no Ogg page at byte " + std::to_string(at));
        std::size_t segments = std::to_integer<std::size_t>(view[26]);
        if (view.size() < header + segments) fail(name, "a page cut short at byte " + std::to_string(at));
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += std::to_integer<std::size_t>(view[header + i]);
        std::size_t length = header + segments + body;
        if (view.size() < length) fail(name, "a page cut short at byte " + std::to_string(at));
        if (oggCrc(view.first(length)) != le32(view, 22))
            fail(name, "a damaged page at byte " + std::to_string(at));
        at += length;
    }
}

Vorbis open(std::span<const std::byte> bytes, const std::string& name) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) fail(name, "too large");
    int error = 0;
    Vorbis vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) fail(name, "not a Vorbis stream (error " + std::to_string(error) + ")");
    return vorbis;
}

struct Shape {
    int channels;
    int rate;
    std::size_t samples; // interleaved, all channels
};

Shape shapeOf(stb_vorbis* vorbis, const std::string& name) {
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    if (info.channels < 1 || info.channels > mostChannels)
        fail(name, std::to_string(info.channels) + " channels");
    if (info.sample_rate < 1 || info.sample_rate > fastestRate)
        fail(name, "frame rate " + std::to_string(info.sample_rate));
    unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
    if (frames == 0 || frames == UINT_MAX) fail(name, "no length (a damaged last page)");
    if (frames / info.sample_rate > longestSeconds)
        fail(name, std::to_string(frames) + " frames is too long");
    // The length seek leaves the stream at its end.
    if (!stb_vorbis_seek_start(vorbis)) fail(name, "cannot go back to its start");
    return {info.channels, static_cast<int>(info.sample_rate),
            std::size_t{frames} * static_cast<std::size_t>(info.channels)};
}

// Fills `out` from the stream's position on; a stream that breaks off ends in silence.
void decodeInto(stb_vorbis* vorbis, int channels, std::span<float> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        int asked = static_cast<int>(std::min<std::size_t>(out.size() - filled, INT_MAX / 2));
        int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, out.data() + filled, asked);
        if (frames <= 0) break;
        filled += static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(std::min(filled, out.size())), out.end(), 0.0f);
}

// Decodes in order, opening the stream at the first block and closing it with the
// decoder: a clip that is loaded but never played holds only its bytes.
class StreamDecoder {
  public:
    StreamDecoder(Bytes bytes, std::string name, Shape shape)
        : bytes_(std::move(bytes)), name_(std::move(name)), shape_(shape) {}

    void operator()(std::size_t first, std::span<float> out) {
        if (!vorbis_) vorbis_ = open(*bytes_, name_);
        if (first != next_) {
            // Blocks come in order; a reader that starts elsewhere gets the stream from there.
            std::size_t frame = first / static_cast<std::size_t>(shape_.channels);
            if (!stb_vorbis_seek(vorbis_.get(), static_cast<unsigned int>(frame))) {
                std::fill(out.begin(), out.end(), 0.0f);
                next_ = first + out.size();
                return;
            }
        }
        decodeInto(vorbis_.get(), shape_.channels, out);
        next_ = first + out.size();
    }

  private:
    Bytes bytes_;
    std::string name_;
    Shape shape_;
    Vorbis vorbis_;
    std::size_t next_ = 0;
};

} // namespace

AudioClip OggVorbisFile::decode(std::span<const std::byte> bytes, std::string name) {
    checkPages(bytes, name);
    Vorbis vorbis = open(bytes, name);
    Shape shape = shapeOf(vorbis.get(), name);
    std::vector<float> samples(shape.samples);
    decodeInto(vorbis.get(), shape.channels, samples);
    return AudioClip(std::move(name), shape.channels, shape.rate, std::move(samples));
}

AudioClip OggVorbisFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw AudioFileError("cannot open the Ogg Vorbis file " + path.string());
    std::streamoff size = in.tellg();
    if (size < 0) throw AudioFileError("cannot read the Ogg Vorbis file " + path.string());
    auto bytes = std::make_shared<std::vector<std::byte>>(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes->data()), size);
    if (in.gcount() != size) throw AudioFileError("cannot read the Ogg Vorbis file " + path.string());
    std::string name = path.stem().string();
    checkPages(*bytes, name);
    Shape shape = shapeOf(open(*bytes, name).get(), name);
    auto decoder = std::make_shared<StreamDecoder>(bytes, name, shape);
    return AudioClip(std::move(name), shape.channels, shape.rate, shape.samples,
                     [decoder](std::size_t first, std::span<float> out) { (*decoder)(first, out); });
}

} // namespace perico
