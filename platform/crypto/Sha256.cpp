/*
 * Hashes in one OpenSSL call and throws unless it yields exactly 32 bytes. The text form hashes
 * the characters as they stand, without a terminator.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace perico {

Sha256::Digest Sha256::digest(std::span<const std::uint8_t> bytes) {
    Digest out{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != out.size())
        throw std::runtime_error("SHA-256 is not available");
    return out;
}

Sha256::Digest Sha256::digest(std::string_view text) {
    return digest(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace perico
