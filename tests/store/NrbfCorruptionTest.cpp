/*
 * Damages well-formed messages by cutting them and by changing single bytes, and checks that the
 * reader answers with a record or with NrbfError. The last test does the same to a file of the
 * store, where the error must not reach the caller: a getter gives its default instead.
 */
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"
#include "tests/support/TestPlatform.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

std::vector<std::vector<std::uint8_t>> validMessages() {
    std::vector<Data> records(6);
    // Each record sets one other field, so that the messages between them hold numbers, text,
    // nulls and several kinds of array.
    records[0]._in = -123456;
    records[1]._st = "Mayúscula";
    records[2].aSt = perico::StringArray{"WELCOME", std::nullopt, std::nullopt, "", "MenuPlanetas"};
    records[3].aFl = std::vector<float>{0.5f, 1.0f, 0.25f, 1.0f};
    records[4].aBo = std::vector<bool>{true, false, true};
    records[5]._do = 3.25;
    std::vector<std::vector<std::uint8_t>> messages;
    for (const Data& data : records)
        messages.push_back(perico::NrbfWriter::write(data.toRecord(), Data::libraryName));
    return messages;
}

// A read must end in a record or in the reader's own error: nothing else escapes.
void expectReadOrRejected(const std::vector<std::uint8_t>& bytes) {
    try {
        // The conversion to Data is inside the try as well, since a changed byte can leave a
        // readable record whose members no longer fit. Any other exception passes through and
        // fails the test.
        Data::fromRecord(perico::NrbfReader::read(bytes));
    } catch (const perico::NrbfError&) {
    }
}

} // namespace

TEST(NrbfCorruption, EveryTruncationIsRejected) {
    // The end mark is the last byte of a message, so even the longest cut lacks it.
    for (const auto& message : validMessages())
        for (std::size_t length = 0; length < message.size(); ++length) {
            std::vector<std::uint8_t> cut(message.begin(),
                                          message.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(perico::NrbfReader::read(cut), perico::NrbfError) << "length " << length;
        }
}

TEST(NrbfCorruption, EveryFlippedByteIsReadOrRejected) {
    for (const auto& message : validMessages())
        for (std::size_t at = 0; at < message.size(); ++at)
            for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
                auto flipped = message;
                flipped[at] ^= mask;
                EXPECT_NO_FATAL_FAILURE(expectReadOrRejected(flipped));
            }
}

TEST(NrbfCorruption, ADamagedStoreFileReadsAsItsValueOrAsAbsentAndIsLoggedOnce) {
    perico::test::TestPlatform fixture;
    const std::string key = "NameNivelGuardado";
    const perico::StringArray stack{"WELCOME", "MenuPlanetas", "Neptuno"};
    SaveOpenPlayerData::SetStringArray(key, stack);
    std::string path = SaveOpenPlayerData::GetFilePathInfo(key + ".dat");
    std::ifstream in(path, std::ios::binary);
    std::vector<char> original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int absent = 0;
    for (std::size_t at = 0; at < original.size(); ++at)
        for (bool truncate : {false, true}) {
            auto damaged = original;
            if (truncate)
                damaged.resize(at);
            else
                damaged[at] ^= 0x5A;
            // The unnamed stream closes with this statement, so the getter below sees the complete
            // damaged file.
            std::ofstream(path, std::ios::binary | std::ios::trunc).write(damaged.data(), damaged.size());
            perico::StringArray read;
            ASSERT_NO_THROW(read = SaveOpenPlayerData::GetStringArray(key, {"default"}));
            // A changed byte inside a text can still give a readable array with another value, so
            // only results equal to the default are counted as absent.
            if (read == perico::StringArray{"default"}) ++absent;
        }
    EXPECT_GT(absent, 0);
    // Many reads failed above, yet the key is logged a single time.
    EXPECT_EQ(fixture.platform().log().count("\"NameNivelGuardado\""), 1);
    SaveOpenPlayerData::SetStringArray(key, stack);
    EXPECT_EQ(SaveOpenPlayerData::GetStringArray(key, {}), stack);
}
