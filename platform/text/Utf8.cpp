/*
 * Splits text into code points through next(), the one place that decodes. Its callers answer a 0
 * from it by taking a single byte, which keeps their loops moving and makes their character counts
 * agree. They differ in what that stray byte becomes: a number, a raw one-byte string or a
 * question mark.
 */
#include "platform/text/Utf8.h"

#include <utf8proc.h>

namespace perico {

std::size_t Utf8::next(std::string_view text, std::size_t at, char32_t& point) {
    utf8proc_int32_t decoded = 0;
    auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                 static_cast<utf8proc_ssize_t>(text.size() - at), &decoded);
    // The caller's point is left untouched on failure, so callers that need a value set their own.
    if (used < 1) return 0;
    point = static_cast<char32_t>(decoded);
    return static_cast<std::size_t>(used);
}

std::vector<char32_t> Utf8::decode(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        std::size_t used = next(text, at, point);
        // The unsigned cast matters: a stray 0xFF becomes 0xFF, where a signed char would widen to
        // 0xFFFFFFFF.
        if (used == 0) point = static_cast<unsigned char>(text[at]), used = 1;
        points.push_back(point);
        at += used;
    }
    return points;
}

std::string Utf8::encode(char32_t point) {
    // Four bytes is the longest UTF-8 form; a value beyond the Unicode range has size 0 and gives
    // an empty string.
    utf8proc_uint8_t bytes[4];
    auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(point), bytes);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

std::string Utf8::encode(const std::vector<char32_t>& points) {
    std::string text;
    for (char32_t point : points)
        text += encode(point);
    return text;
}

std::vector<std::string> Utf8::characters(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        std::size_t used = next(text, at, point);
        // The byte is kept as it is, so joining the found strings gives back the original text.
        if (used == 0) used = 1;
        found.emplace_back(text.substr(at, used));
        at += used;
    }
    return found;
}

std::size_t Utf8::length(std::string_view text) {
    return characters(text).size();
}

std::string Utf8::substring(std::string_view text, std::size_t start, std::size_t count) {
    std::vector<std::string> all = characters(text);
    std::string part;
    // Written as a difference because start + count would overflow with the default count. A start
    // past the end gives an empty string; "mañana" from 2 for 2 gives "ña".
    for (std::size_t i = start; i < all.size() && i - start < count; ++i)
        part += all[i];
    return part;
}

std::vector<std::uint8_t> Utf8::asciiBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        std::size_t used = next(text, at, point);
        // The question mark is itself ASCII, so a stray byte takes the first branch below and
        // yields one byte.
        if (used == 0) used = 1, point = '?';
        // "a", "ñ" and a character above U+FFFF together give four bytes: the letter, one question
        // mark and then two.
        if (point < 0x80)
            bytes.push_back(static_cast<std::uint8_t>(point));
        else
            bytes.insert(bytes.end(), point > 0xFFFF ? 2 : 1, '?');
        at += used;
    }
    return bytes;
}

} // namespace perico
