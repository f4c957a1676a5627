/*
 * Holds the cursor's string and count reads and the throwing of its errors, each of which gets the
 * offset reached so far.
 */
#include "platform/serialization/NrbfInput.h"

#include "platform/serialization/NrbfError.h"

namespace perico {

void NrbfInput::fail(const std::string& why) const {
    throw NrbfError(why + " (at byte " + std::to_string(offset_) + ")");
}

void NrbfInput::missing(const char* what) const {
    fail(std::string("the message ends inside ") + what);
}

std::size_t NrbfInput::count(const char* what) {
    std::int32_t value = int32();
    if (value < 0) fail(std::string("a negative ") + what);
    return static_cast<std::size_t>(value);
}

std::string NrbfInput::string() {
    return std::string(stringView());
}

std::string_view NrbfInput::stringView() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        std::uint8_t part = byte();
        // Lengths come seven bits at a time, lowest first: AC 02 gives 0x2C + (2 << 7) = 300. The
        // fifth byte has room for bits 28 to 30 only, and the test also refuses its continuation
        // bit, which ends the loop.
        if (shift == 28 && part > 0x07) fail("a string length beyond 2^31 - 1");
        length |= std::uint32_t(part & 0x7F) << shift;
        if (!(part & 0x80)) break;
    }
    require(length, "a string");
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

} // namespace perico
