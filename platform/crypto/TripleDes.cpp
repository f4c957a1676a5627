/*
 * Encrypts and decrypts through one shared routine, run, which checks the sizes, sets up an
 * OpenSSL context for the wanted direction and passes the whole input through one update and one
 * final call. The vector is not part of the output, so the caller has to keep it for decryption.
 */
#include "platform/crypto/TripleDes.h"

#include "platform/crypto/CryptoError.h"

#include <climits>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace perico {

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// One pass of the cipher. The context is cleared and released on every way out,
// so no key schedule outlives the call.
std::vector<std::uint8_t> run(bool encrypting, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    if (key.size() != TripleDes::keySize || iv.size() != TripleDes::ivSize)
        throw std::invalid_argument("TripleDES needs a 24-byte key and an 8-byte vector");
    // OpenSSL counts in int; the block held back leaves room for the padding in the output size.
    if (input.size() > INT_MAX - TripleDes::blockSize)
        throw std::invalid_argument("TripleDES input is too long");
    // Plain text may have any length, as padding fills it up. An empty cipher text passes here but
    // fails in the final call, which expects at least one block.
    if (!encrypting && input.size() % TripleDes::blockSize != 0)
        throw CryptoError("TripleDES cipher text length is not a multiple of 8");
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, key.data(), iv.data(),
                                      encrypting ? 1 : 0) != 1)
        throw std::runtime_error("TripleDES is not available");
    // Padding adds 1 to 8 bytes: 5 bytes encrypt to 8, and 16 encrypt to 24.
    std::vector<std::uint8_t> output(input.size() + TripleDes::blockSize);
    int written = 0;
    int last = 0;
    // The final call writes the last block behind what the update wrote, and when decrypting it
    // also checks the padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptoError(encrypting ? "TripleDES encryption failed"
                                     : "TripleDES cipher text has a wrong padding");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::vector<std::uint8_t> TripleDes::encrypt(std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plain) {
    return run(true, key, iv, plain);
}

std::vector<std::uint8_t> TripleDes::decrypt(std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> cipher) {
    return run(false, key, iv, cipher);
}

} // namespace perico
