/*
 * Changes case one code point at a time and joins the results. Each code point maps to exactly one
 * other, so a change that needs more letters, such as ß to SS, is not made.
 */
#include "platform/text/TextCase.h"

#include "platform/text/Utf8.h"

#include <utf8proc.h>

namespace perico {

namespace {

// Bytes that are not UTF-8 pass through as they are.
template <class Map> std::string mapped(std::string_view text, Map map) {
    std::string result;
    result.reserve(text.size());
    // A stray byte arrives as a string of its own and fails to decode below, which selects the
    // unchanged copy.
    for (const std::string& character : Utf8::characters(text)) {
        utf8proc_int32_t point = 0;
        auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()),
                                     static_cast<utf8proc_ssize_t>(character.size()), &point);
        result += used < 1 ? character : Utf8::encode(static_cast<char32_t>(map(point)));
    }
    return result;
}

} // namespace

std::string TextCase::upper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string TextCase::lower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

} // namespace perico
