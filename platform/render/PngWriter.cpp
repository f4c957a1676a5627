#include "platform/render/PngWriter.h"

#include "platform/render/Surface.h"

#include <SDL.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace perico {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Bytes left unfilled, as std::make_unique_for_overwrite gives them (the web
// toolchain's library, libc++ 14, has not got it).
std::unique_ptr<std::uint8_t[]> unfilledBytes(std::size_t size) {
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]);
}

// Each row behind a "Sub" filter byte: the difference from the pixel to the left,
// which flat colours and gradients turn into runs that compress well and fast.
// Buffers are left unfilled: every byte is written before it is read, and zeroing
// megabytes first costs as much as the filter.
std::unique_ptr<std::uint8_t[]> filteredRows(const Surface& surface, std::size_t& size) {
    const int width = surface.width(), height = surface.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    size = (rowBytes + 1) * static_cast<std::size_t>(height);
    auto rows = unfilledBytes(size);
    for (int y = 0; y < height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface.sdl()->pixels) + y * surface.sdl()->pitch;
        std::uint8_t* out = rows.get() + y * (rowBytes + 1);
        out[0] = 1;
        std::memcpy(out + 1, in, 4);
        for (std::size_t i = 4; i < rowBytes; ++i)
            out[1 + i] = static_cast<std::uint8_t>(in[i] - in[i - 4]);
    }
    return rows;
}

} // namespace

void PngWriter::write(const Surface& surface, const std::filesystem::path& file) {
    if (surface.empty()) throw std::runtime_error("no picture to save to " + file.string());
    std::size_t rowsSize = 0;
    std::unique_ptr<std::uint8_t[]> rows = filteredRows(surface, rowsSize);
    uLongf packedSize = compressBound(static_cast<uLong>(rowsSize));
    auto packed = unfilledBytes(packedSize);
    if (compress2(packed.get(), &packedSize, rows.get(), static_cast<uLong>(rowsSize), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the picture for " + file.string());

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(surface.width()));
    putBigEndian(header, static_cast<std::uint32_t>(surface.height()));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, filtered, not interlaced
    chunk(png, "IHDR", header.data(), header.size());
    chunk(png, "IDAT", packed.get(), packedSize);
    chunk(png, "IEND", nullptr, 0);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace perico
