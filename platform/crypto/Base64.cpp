/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Encoding sizes the text
 * up front; decoding first has paddingOf check the whole text, then cuts off the bytes that stand
 * for padding.
 */
#include "platform/crypto/Base64.h"

#include "platform/crypto/CryptoError.h"

#include <climits>
#include <openssl/evp.h>

namespace perico {

namespace {

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips blanks and tolerates "=" in odd places; we accept only
// the one form our encoder writes and count the padding it decodes as zero bytes.
std::size_t paddingOf(std::string_view text) {
    // OpenSSL takes the length as an int.
    if (text.size() > INT_MAX) throw CryptoError("Base64 text is too long");
    if (text.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
    std::size_t padding = 0;
    // Stops at two, so a third "=" falls to the alphabet check below and throws.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!inAlphabet(text[i])) throw CryptoError("Base64 text has a character outside its alphabet");
    return padding;
}

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    std::size_t padding = paddingOf(text);
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size())
        throw CryptoError("Base64 text is malformed");
    // "TQ==" decodes to 3 bytes with padding 2, which leaves the single byte "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace perico
