#pragma once

#include "platform/math/BitCast.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace perico {

// Little-endian bytes of the binary format, and its length-prefixed strings. The
// buffer grows ahead of the bytes written (its size is the room, size() the bytes)
// so that each write is a few stores: a message is mostly bytes, four-byte numbers
// and short names.
class NrbfOutput {
  public:
    void reserve(std::size_t size) { room(size); }
    void byte(std::uint8_t value) {
        room(1);
        bytes_[size_++] = value;
    }
    void int32(std::int32_t value) { little<4>(static_cast<std::uint32_t>(value)); }
    void float32(float value) { little<4>(bitCast<std::uint32_t>(value)); }
    void float64(double value) { little<8>(bitCast<std::uint64_t>(value)); }
    // A 7-bit-encoded length, then the UTF-8 bytes.
    void string(std::string_view text);
    void bytes(std::span<const std::uint8_t> data) { append(data.data(), data.size()); }

    std::size_t size() const { return size_; }
    std::vector<std::uint8_t> take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

  private:
    void room(std::size_t more) {
        if (bytes_.size() - size_ < more) grow(more);
    }
    void grow(std::size_t more);
    void append(const void* data, std::size_t count) {
        if (count == 0) return; // an empty view may have no data at all
        room(count);
        std::memcpy(bytes_.data() + size_, data, count);
        size_ += count;
    }

    // One store on a little-endian machine: bytes stored one by one and read back
    // as a word stall the copy that follows.
    template <int Size> void little(std::uint64_t value) {
        if constexpr (std::endian::native == std::endian::little) {
            append(&value, Size);
        } else {
            std::uint8_t out[Size];
            for (int i = 0; i < Size; ++i)
                out[i] = static_cast<std::uint8_t>(value >> (8 * i));
            append(out, Size);
        }
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t size_ = 0;
};

} // namespace perico
