#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace perico {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
  public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    // Anything but a well-formed padded text throws CryptoError.
    static std::vector<std::uint8_t> decode(std::string_view text);
};

} // namespace perico
