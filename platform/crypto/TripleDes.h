#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace perico {

// Three-key TripleDES in CBC mode with PKCS#7 padding.
class TripleDes {
  public:
    static constexpr std::size_t keySize = 24;
    static constexpr std::size_t ivSize = 8;
    static constexpr std::size_t blockSize = 8;

    // Key and vector of the wrong size throw std::invalid_argument.
    static std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plain);
    // A cipher text whose length or padding is wrong throws CryptoError.
    static std::vector<std::uint8_t> decrypt(std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> cipher);
};

} // namespace perico
