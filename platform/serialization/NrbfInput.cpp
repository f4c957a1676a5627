#include "platform/serialization/NrbfInput.h"

#include "platform/serialization/NrbfError.h"

#include <bit>

namespace perico {

void NrbfInput::fail(const std::string& why) const {
    throw NrbfError(why + " (at byte " + std::to_string(offset_) + ")");
}

void NrbfInput::require(std::size_t n, const char* what) const {
    if (n > remaining()) fail(std::string("the message ends inside ") + what);
}

std::uint64_t NrbfInput::little(int size) {
    require(static_cast<std::size_t>(size), "a number");
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t(bytes_[offset_ + i]) << (8 * i);
    offset_ += static_cast<std::size_t>(size);
    return value;
}

std::uint8_t NrbfInput::byte() {
    return static_cast<std::uint8_t>(little(1));
}
std::int32_t NrbfInput::int32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(little(4)));
}
float NrbfInput::float32() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(little(4)));
}
double NrbfInput::float64() {
    return std::bit_cast<double>(little(8));
}

std::size_t NrbfInput::count(const char* what) {
    std::int32_t value = int32();
    if (value < 0) fail(std::string("a negative ") + what);
    return static_cast<std::size_t>(value);
}

std::string NrbfInput::string() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t part = byte();
        if (shift == 28 && part > 0x07) fail("a string length beyond 2^31 - 1");
        length |= std::uint32_t(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    require(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

} // namespace perico
