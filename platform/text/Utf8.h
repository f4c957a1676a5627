#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace perico {

// UTF-8 text by code points: where the app counts or indexes characters
// ("ñ" is one), it goes through here. Bytes that are not UTF-8 count as one
// character each and pass through unchanged.
class Utf8 {
  public:
    static std::vector<char32_t> decode(std::string_view text);
    static std::string encode(const std::vector<char32_t>& points);
    static std::string encode(char32_t point);

    static std::size_t length(std::string_view text);
    // `count` characters from character `start` (clamped to the text).
    static std::string substring(std::string_view text, std::size_t start,
                                 std::size_t count = std::string::npos);
    static std::vector<std::string> characters(std::string_view text);

    // One byte a character, "?" for each character outside ASCII (two for a
    // character beyond the basic plane, which UTF-16 holds in two units).
    static std::vector<std::uint8_t> asciiBytes(std::string_view text);

  private:
    // The byte length of the character at `at`, or 0 when it is not UTF-8.
    static std::size_t next(std::string_view text, std::size_t at, char32_t& point);
};

} // namespace perico
