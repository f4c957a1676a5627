#include "platform/serialization/NrbfOutput.h"

#include "platform/serialization/NrbfError.h"

#include <bit>
#include <limits>

namespace perico {

void NrbfOutput::little(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void NrbfOutput::int32(std::int32_t value) {
    little(static_cast<std::uint32_t>(value), 4);
}
void NrbfOutput::float32(float value) {
    little(std::bit_cast<std::uint32_t>(value), 4);
}
void NrbfOutput::float64(double value) {
    little(std::bit_cast<std::uint64_t>(value), 8);
}

void NrbfOutput::string(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw NrbfError("a string is too long for the format");
    std::size_t length = text.size();
    do {
        std::uint8_t low = length & 0x7F;
        length >>= 7;
        byte(length ? low | 0x80 : low);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

} // namespace perico
