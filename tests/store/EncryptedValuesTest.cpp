/*
 * Checks how encrypted values are written, found, replaced and refused. The present form is Base64
 * cipher text in the preference store under a digest name; the older form is a file of raw cipher
 * bytes below the cdata folder. A read prefers the older file while it exists, and a successful
 * write stores the preference and removes that file. The tests reach behind SaveOpenPlayerData,
 * through preferences() and writeOlderFile, to plant or inspect either form. The platform runs
 * under a fixed identity, because names and keys are derived from it.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/TripleDes.h"
#include "tests/store/StoreFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestPlatform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using SO = SaveOpenPlayerData;
namespace fs = std::filesystem;

namespace {

// Goes into the digest below, so changing it means working out coinsPreference again.
const std::string identity = "TestDevice_TestModel";
// SHA-256 of the lower-cased "TestDevice_TestModel" + "SavedCoins" + ".dat".
const std::string coinsPreference = "E5AB2BEC6A9D41F6C500357BFF4226747612A82DEDD58965D753B68E5FB10317";

// googletest builds a new fixture for each test, so the platform is set up afresh each time.
class EncryptedValues : public ::testing::Test {
  protected:
    perico::test::TestPlatform fixture{identity};
    perico::PreferenceStore& preferences() { return fixture.platform().preferences(); }

    // A file of the older layout for a name, as the older version wrote it.
    std::string writeOlderFile(const std::string& name, const std::string& value) {
        // For "SavedCoins" the key is "cdata/TestDevice_TestModelSavedCoins.dat": here the
        // identity comes before the name.
        std::string path = SO::GetFilePathInfo("cdata/" + identity + name + ".dat");
        // The full path is part of the seed, so the same value written under another name or data
        // folder gets another key. The 24 bytes are the TripleDES key and the 8 bytes the starting
        // vector.
        std::string seed = path + identity;
        auto cipher =
            perico::TripleDes::encrypt(SO::CustomKeyIVGenerator(seed, 24), SO::CustomKeyIVGenerator(seed, 8),
                                       std::vector<std::uint8_t>(value.begin(), value.end()));
        perico::test::writeFileBytes(path, cipher);
        return path;
    }
};

} // namespace

TEST_F(EncryptedValues, TheCoinsAreKeptAsBase64CipherTextUnderADigestName) {
    SO::SetEncryptedString("SavedCoins", "25");
    // The cipher text as an independent TripleDES-CBC of "25" under the derived key and vector gives it.
    EXPECT_EQ(preferences().getString(coinsPreference), "RCvqkKVlkGs=");
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "25");
    // The name is lower-cased before the digest, so both spellings lead to one entry.
    EXPECT_EQ(SO::GetDecryptedString("savedcoins", "0"), "25");
}

TEST_F(EncryptedValues, NothingOrTheEmptyTextGivesTheDefault) {
    EXPECT_EQ(SO::GetDecryptedString("SavedEditContentTickets", ""), "");
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "0");
    SO::SetEncryptedString("SavedCoins", "");
    // The empty text is stored as an entry of its own, but a read cannot tell it from an absent
    // one: both give the default.
    EXPECT_TRUE(preferences().hasKey(coinsPreference));
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "0");
}

TEST_F(EncryptedValues, TwoWritesLeaveOneEntryWithTheLastValue) {
    SO::SetEncryptedString("SavedCoins", "1234567890");
    SO::SetEncryptedString("SavedCoins", "7");
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "7");
    // Parses the file on disk, so a second entry left by the first write would show even if reads
    // passed over it.
    auto file = nlohmann::json::parse(perico::test::fileBytes(preferences().file()));
    EXPECT_EQ(file["values"].size(), 1u);
}

TEST_F(EncryptedValues, CipherTextIsPaddedToWholeBlocks) {
    struct Case {
        std::string value;
        std::size_t cipherBytes;
    };
    // Padding adds 1 to 8 bytes, so a value that already fills a block gains a whole one: 7 bytes
    // give 8, and 8 give 16. Bytes count, not letters: "ñññ1" is 7 bytes in UTF-8, and "ñaña1234"
    // is 10.
    for (const Case& c :
         {Case{"", 8}, Case{"1234567", 8}, Case{"ñññ1", 8}, Case{"12345678", 16}, Case{"ñaña1234", 16}}) {
        SCOPED_TRACE(c.value);
        SO::SetEncryptedString("SavedCoins", c.value);
        std::string base64 = preferences().getString(coinsPreference);
        // Base64 turns each started group of 3 bytes into 4 characters. In whole numbers 8 / 3 * 4
        // + 4 is 12, and 16 / 3 * 4 + 4 is 24. The formula holds because neither size is a
        // multiple of 3.
        EXPECT_EQ(base64.size(), c.cipherBytes / 3 * 4 + 4);
        EXPECT_EQ(perico::Base64::decode(base64).size(), c.cipherBytes);
    }
}

TEST_F(EncryptedValues, TheOlderFileIsReadFirstAndRemovedByTheNextWrite) {
    SO::SetEncryptedString("SavedCoins", "25");
    // Both forms now exist with different values, so the result tells which one was read.
    std::string older = writeOlderFile("SavedCoins", "40");
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "40");
    EXPECT_TRUE(fs::exists(older)) << "reads never write";
    SO::SetEncryptedString("SavedCoins", "41");
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "41");
}

TEST_F(EncryptedValues, TheCompanionTextNamesTheOlderFile) {
    // The text kept under this companion name is appended to "SavedCoins" to find the older file,
    // hence the name written on the next line.
    SO::EncryptString("SavedCoinsDateTimeCreatedFile", "2019-05-01");
    std::string older = writeOlderFile("SavedCoins2019-05-01", "13");
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "13");
    SO::SetEncryptedString("SavedCoins", "14");
    EXPECT_FALSE(fs::exists(older));
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "14");
}

TEST_F(EncryptedValues, TheOlderFolderIsMadeOnFirstUse) {
    SO::GetDecryptedString("SavedCoins", "0");
    // 6364617461 is "cdata" in hexadecimal digits. A read that finds nothing is enough to make the
    // folder.
    EXPECT_TRUE(fs::is_directory(fixture.dataDir() / "646174617064" / "6364617461"));
}

TEST_F(EncryptedValues, ValuesAreBoundToTheDevice) {
    SO::SetEncryptedString("SavedCoins", "25");
    perico::PlatformOptions options;
    options.dataDir = fixture.dataDir();
    options.deviceIdentity = "Renamed_TestModel";
    options.echoLog = false;
    // A second platform over the same data folder, differing in its identity alone. Its scope
    // makes it the current one until the test ends.
    perico::Platform other(options);
    perico::PlatformScope scope(other);
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "0");
}

TEST_F(EncryptedValues, AValueThatDoesNotDecryptReadsAsTheDefaultAndIsLoggedOnce) {
    // Not Base64; a block with a wrong padding; a length that is no whole block.
    std::vector<std::string> damaged = {"not Base64!", "AAAAAAAAAAA=", "QUJD"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        // Goes round the encryption to put the damaged text straight into the store.
        preferences().setString(coinsPreference, damaged[i]);
        EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "0");
        EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "0");
        // The second read of the same damage adds no line. The log runs on through the loop, so
        // the count is 1, 2 and then 3: damage that follows a good write is reported anew.
        EXPECT_EQ(fixture.platform().log().count("\"SavedCoins\""), static_cast<int>(i + 1));
        SO::SetEncryptedString("SavedCoins", "3");
        EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "3");
    }
}

TEST_F(EncryptedValues, AFailedWriteRaisesAndKeepsTheOldValueAndTheOlderFile) {
    SO::SetEncryptedString("SavedCoins", "25");
    std::string older = writeOlderFile("SavedCoins", "40");
    {
        // The limit ends with this block, so the checks after it run under normal conditions.
        perico::test::FileSizeLimit full(16); // as a full disk does
        EXPECT_ANY_THROW(SO::SetEncryptedString("SavedCoins", "41"));
    }
    EXPECT_TRUE(fs::exists(older));
    // Had the older file been removed before the new value was stored, this would read 25. The
    // order, store first and remove afterwards, is what keeps 40.
    EXPECT_EQ(SO::GetDecryptedString("SavedCoins", "0"), "40");
}

TEST(CustomKeyIVGenerator, TakesDigestBytesAtAStride) {
    perico::test::TestPlatform fixture;
    auto digest = SO::SHA256_KeyGenerator("Clave");
    struct Case {
        int size;
        std::vector<std::size_t> positions;
    };
    // The stride is 32 / size in whole numbers: 8 bytes take every fourth digest byte, 5 every
    // sixth, and 24 the first 24 in a row. Zero and negative sizes give an empty result.
    std::vector<Case> cases = {
        {24, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {8, {0, 4, 8, 12, 16, 20, 24, 28}},
        {5, {0, 6, 12, 18, 24}},
        {1, {0}},
        {0, {}},
        {-3, {}},
    };
    // Beyond the 32 digest bytes the positions start over: of 34 bytes, the last two are digest
    // bytes 0 and 1 again.
    std::vector<std::size_t> wrapping;
    for (std::size_t i = 0; i < 34; ++i)
        wrapping.push_back(i % 32);
    cases.push_back({34, wrapping});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<std::uint8_t> expected;
        for (std::size_t at : c.positions)
            expected.push_back(digest[at]);
        EXPECT_EQ(SO::CustomKeyIVGenerator("Clave", c.size), expected);
    }
    EXPECT_EQ(SO::CustomKeyIVGenerator("CLAVE", 8), SO::CustomKeyIVGenerator("clave", 8));
}
