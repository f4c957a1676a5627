/*
 * Appends the pieces of a binary message to one byte buffer, each call returning the builder so
 * that calls can be chained in message order. The larger pieces are made from the small ones.
 * Nothing checks that the result is a valid message, which lets tests build broken ones.
 */
#include "tests/store/MessageBytes.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace perico::test {

MessageBytes& MessageBytes::hex(std::string_view digits) {
    std::string packed;
    for (char c : digits)
        if (!std::isspace(static_cast<unsigned char>(c))) packed.push_back(c);
    if (packed.size() % 2) throw std::invalid_argument("odd number of hexadecimal digits");
    for (std::size_t i = 0; i < packed.size(); i += 2)
        bytes_.push_back(static_cast<std::uint8_t>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    return *this;
}

MessageBytes& MessageBytes::u8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

// Lowest byte first, so 42 becomes 2A 00 00 00 and -1 becomes four times FF.
MessageBytes& MessageBytes::i32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
}

MessageBytes& MessageBytes::str(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the top bit set while more follow: 1000 becomes E8
    // 07. The loop runs at least once, so an empty text still gets its length byte 00.
    do {
        std::uint8_t low = length & 0x7F;
        length >>= 7;
        bytes_.push_back(length ? low | 0x80 : low);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

MessageBytes& MessageBytes::header(std::int32_t rootId) {
    return u8(0).i32(rootId).i32(-1).i32(1).i32(0);
}

MessageBytes& MessageBytes::library(std::int32_t id, std::string_view name) {
    return u8(12).i32(id).str(name);
}

// The names, the type codes and the primitive codes form three separate runs, and only kinds 0 and
// 7 have an entry in the third. The member values are not written; the caller appends them next.
MessageBytes& MessageBytes::classRecord(std::int32_t id, std::string_view name,
                                        std::initializer_list<Member> members, std::int32_t libraryId) {
    u8(5).i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
    for (const Member& m : members)
        str(m.name);
    for (const Member& m : members)
        u8(m.kind);
    for (const Member& m : members)
        if (m.kind == 0 || m.kind == 7) u8(m.primitive);
    return i32(libraryId);
}

} // namespace perico::test
