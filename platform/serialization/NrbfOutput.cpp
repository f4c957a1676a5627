/*
 * Grows the output buffer and writes strings behind their 7-bit-encoded length.
 */
#include "platform/serialization/NrbfOutput.h"

#include "platform/serialization/NrbfError.h"

#include <algorithm>
#include <limits>

namespace perico {

// Doubling keeps many small writes cheap; the sum wins while the buffer is empty or when one write
// is large.
void NrbfOutput::grow(std::size_t more) {
    bytes_.resize(std::max(size_ + more, 2 * bytes_.size()));
}

void NrbfOutput::string(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw NrbfError("a string is too long for the format");
    std::size_t length = text.size();
    // The body runs at least once, so an empty string still gets its zero length byte.
    do {
        std::uint8_t low = length & 0x7F;
        length >>= 7;
        byte(length ? low | 0x80 : low);
    } while (length);
    append(text.data(), text.size());
}

} // namespace perico
