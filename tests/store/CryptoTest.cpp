/*
 * Checks the SHA-256, TripleDES and Base64 helpers against fixed known answers, then in the
 * reverse direction where there is one, and on input they must refuse. Refusals come in two kinds:
 * damaged data raises CryptoError, while a key or vector of the wrong size is a caller's mistake
 * and raises std::invalid_argument.
 */
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Sha256.h"
#include "platform/crypto/TripleDes.h"

#include <gtest/gtest.h>
#include <numeric>

using perico::Base64;
using perico::CryptoError;
using perico::TripleDes;

namespace {
std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
std::vector<std::uint8_t> counting(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}
} // namespace

TEST(Sha256, GivesTheStandardDigest) {
    auto digest = perico::Sha256::digest(std::string_view("abc"));
    EXPECT_EQ(digest[0], 0xBA);
    EXPECT_EQ(digest[1], 0x78);
    EXPECT_EQ(digest[31], 0xAD);
}

TEST(TripleDes, MatchesTheStandardCipherAndReversesIt) {
    auto key = counting(24), iv = counting(8);
    // Six bytes of text are padded to one block of eight, so the last two bytes of padding also
    // shape the expected cipher text.
    auto cipher = TripleDes::encrypt(key, iv, bytes("Perico"));
    EXPECT_EQ(cipher, (std::vector<std::uint8_t>{0xb4, 0x47, 0xde, 0x43, 0x91, 0x5d, 0x99, 0x5d}));
    EXPECT_EQ(TripleDes::decrypt(key, iv, cipher), bytes("Perico"));
    // Padding is added even to an empty text, hence one whole block.
    EXPECT_EQ(TripleDes::encrypt(key, iv, {}).size(), 8u);
}

TEST(TripleDes, RefusesBadInputAndBadArguments) {
    auto key = counting(24), iv = counting(8);
    // Seven bytes are no whole block, and an empty cipher text cannot come from encrypt, which
    // gives at least one block.
    EXPECT_THROW(TripleDes::decrypt(key, iv, counting(7)), CryptoError);
    EXPECT_THROW(TripleDes::decrypt(key, iv, {}), CryptoError);
    auto cipher = TripleDes::encrypt(key, iv, bytes("Perico"));
    auto otherKey = key;
    otherKey[0] ^= 0x02; // not a parity bit, so the key really differs
    EXPECT_THROW(TripleDes::decrypt(otherKey, iv, cipher), CryptoError);
    EXPECT_THROW(TripleDes::encrypt(counting(16), iv, {}), std::invalid_argument);
    EXPECT_THROW(TripleDes::encrypt(key, counting(16), {}), std::invalid_argument);
}

TEST(Base64, EncodesAndDecodesWithPadding) {
    struct Case {
        std::string plain, encoded;
    };
    // The bytes FF FE split into the six-bit groups 63, 63 and 56, which give "//4=" and reach the
    // last letter of the alphabet.
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"foobar", "Zm9vYmFy"}, Case{"\xFF\xFE", "//4="}}) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Base64::encode(bytes(c.plain)), c.encoded);
        EXPECT_EQ(Base64::decode(c.encoded), bytes(c.plain));
    }
}

TEST(Base64, RefusesAnythingButTheCanonicalForm) {
    for (const char* text : {"Zg=", "Z===", "====", "Zm9v\n", "Zm 9v", "Zg==Zg==", "Zm9@", "Zg=a"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64::decode(text), CryptoError);
    }
}
