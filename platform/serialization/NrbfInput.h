#pragma once

#include "platform/math/BitCast.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace perico {

// A cursor over a message that never reads past its end: every read checks the
// bytes left first and throws NrbfError (with the offset) when they are missing.
// The small reads are inline: a message is mostly bytes and four-byte numbers.
class NrbfInput {
  public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte() { return static_cast<std::uint8_t>(little<1>()); }
    std::int32_t int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(little<4>())); }
    float float32() { return bitCast<float>(static_cast<std::uint32_t>(little<4>())); }
    double float64() { return bitCast<double>(little<8>()); }
    // A 7-bit-encoded length (at most five bytes, at most 2^31 - 1), then that many bytes.
    std::string string();
    // The same string as a view into the message, or skipped.
    std::string_view stringView();
    void skipString() { stringView(); }
    // A count read as a signed 32-bit number that must not be negative.
    std::size_t count(const char* what);

    std::size_t offset() const { return offset_; }
    // Whether the bytes from here on begin with these.
    bool startsWith(std::span<const std::uint8_t> prefix) const {
        return prefix.size() <= remaining() &&
               std::equal(prefix.begin(), prefix.end(),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(offset_));
    }
    void skip(std::size_t n) {
        require(n, "a skipped part");
        offset_ += n;
    }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    // Throws unless n more bytes are there.
    void require(std::size_t n, const char* what) const {
        if (n > remaining()) missing(what);
    }
    [[noreturn]] void fail(const std::string& why) const;

  private:
    [[noreturn]] void missing(const char* what) const;

    template <int Size> std::uint64_t little() {
        require(Size, "a number");
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&value, bytes_.data() + offset_, Size);
        else
            for (int i = 0; i < Size; ++i)
                value |= std::uint64_t(bytes_[offset_ + i]) << (8 * i);
        offset_ += Size;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace perico
