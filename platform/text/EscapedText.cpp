/*
 * Walks the text one decoded character at a time and either copies its bytes or writes each as an
 * escape.
 */
#include "platform/text/EscapedText.h"

#include <utf8proc.h>

namespace perico {

namespace {

// The high half comes first, so a line feed (0x0A) becomes \x0a.
void appendByte(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

} // namespace

std::string EscapedText::of(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t point = 0;
        auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                     static_cast<utf8proc_ssize_t>(text.size() - at), &point);
        // The backslash is escaped too, so a literal \x0a in the text comes out as \x5cx0a and
        // cannot be mistaken for an escaped line feed.
        bool control = used == 1 && (point < 0x20 || point == 0x7F || point == '\\');
        // These controls take two bytes in UTF-8: U+0085 is C2 85 and becomes \xc2\x85.
        bool c1 = used == 2 && point >= 0x80 && point < 0xA0;
        if (used < 1 || control || c1) {
            // A C1 control or a byte that starts no character: escape its bytes one by one.
            std::size_t bytes = used < 1 ? 1 : static_cast<std::size_t>(used);
            for (std::size_t i = 0; i < bytes; ++i)
                appendByte(out, static_cast<unsigned char>(text[at + i]));
            // An undecodable byte moves on by one, so a valid character right after it is still
            // recognised.
            at += bytes;
            continue;
        }
        out.append(text.substr(at, static_cast<std::size_t>(used)));
        at += static_cast<std::size_t>(used);
    }
    return out;
}

} // namespace perico
