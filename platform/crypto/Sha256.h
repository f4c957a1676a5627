/*
 * Gives the 32-byte SHA-256 digest of bytes or text, keeping no state between calls.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace perico {

class Sha256 {
  public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest digest(std::span<const std::uint8_t> bytes);
    static Digest digest(std::string_view text);
};

} // namespace perico
