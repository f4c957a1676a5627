// The store's own coding of a record (Data::toMessage / fromMessage: the class's
// layout written once and recognised on reading) against the general one through
// a ClassRecord: the same bytes, the same values, the same refusals.
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each record sets a few fields, so that every type of value and array occurs, along with edge
// cases: an empty string, empty slots between strings, a repeated string, an empty array, and
// arrays of 300 and 400 elements, whose counts do not fit one byte.
std::vector<Data> records() {
    std::vector<Data> all(9);
    all[0]._in = 42;
    all[1]._bo = true;
    all[1]._by = 200;
    all[1]._do = -3.25;
    all[1]._fl = 0.5f;
    all[2]._st = "Mayúscula";
    all[3]._st = "";
    all[4].aSt = perico::StringArray{"WELCOME", std::nullopt, std::nullopt, "", "MenuPlanetas", "WELCOME"};
    all[5].aFl = std::vector<float>{0.5f, 1.0f, 0.25f, 1.0f};
    all[5].aBy = std::vector<std::uint8_t>{};
    all[6].aBo = std::vector<bool>{true, false, true};
    all[6].aIn = std::vector<std::int32_t>(300, -7);
    all[7].aDo = std::vector<double>{1e300, -0.0};
    all[8].aSt = perico::StringArray(400, std::nullopt);
    return all;
}

// Serves as the reference coding and also as the way to compare two records: equal bytes mean
// equal values, the sign of -0.0 included.
std::vector<std::uint8_t> general(const Data& data) {
    return perico::NrbfWriter::write(data.toRecord(), Data::libraryName);
}

// The record read back the general way, or nothing when that refuses the bytes.
std::optional<std::vector<std::uint8_t>> generalRead(const std::vector<std::uint8_t>& bytes) {
    try {
        return general(Data::fromRecord(perico::NrbfReader::read(bytes)));
    } catch (const perico::NrbfError&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> ownRead(const std::vector<std::uint8_t>& bytes) {
    try {
        // Read by the store's own coding but written back by the general one, so the result can be
        // compared with generalRead. Any exception other than NrbfError passes through and fails
        // the test.
        return general(Data::fromMessage(bytes));
    } catch (const perico::NrbfError&) {
        return std::nullopt;
    }
}

} // namespace

TEST(RecordMessage, WritesTheGeneralBytesAndReadsThemBack) {
    for (const Data& data : records()) {
        std::vector<std::uint8_t> bytes = data.toMessage();
        EXPECT_EQ(bytes, general(data));
        EXPECT_EQ(general(Data::fromMessage(bytes)), bytes);
    }
}

// Another writer's library name makes the opening differ: the general reading takes over.
TEST(RecordMessage, ReadsAnotherWritersMessageTheGeneralWay) {
    for (const Data& data : records()) {
        std::vector<std::uint8_t> other =
            perico::NrbfWriter::write(data.toRecord(), "Assembly-CSharp, Version=0.0.0.0");
        // Makes sure the message really differs from the store's own, or the next check would not
        // reach the general reading.
        ASSERT_NE(other, data.toMessage());
        // The expected bytes carry the store's own library name: Data does not keep the name it
        // was read with, so writing it back does not reproduce the other message.
        EXPECT_EQ(ownRead(other), general(data));
    }
}

TEST(RecordMessage, RefusesAndAcceptsExactlyWhatTheGeneralReadingDoes) {
    for (const Data& data : records()) {
        std::vector<std::uint8_t> bytes = data.toMessage();
        // Starts at 0, so the empty message is among the cuts; each one short of the full length
        // must be refused.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(ownRead(cut), std::nullopt) << "length " << length;
        }
        for (std::size_t at = 0; at < bytes.size(); ++at)
            for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                std::vector<std::uint8_t> damaged = bytes;
                // Flips the lowest bit, the highest bit or the whole byte. Damage inside a value
                // can still form a valid message, so the test does not demand a refusal, only that
                // both readings give the same value or both refuse.
                damaged[at] ^= flip;
                EXPECT_EQ(ownRead(damaged), generalRead(damaged)) << "byte " << at << " ^ " << int(flip);
            }
    }
}

TEST(RecordMessage, RefusesAnotherClass) {
    perico::ClassRecord record = Data{}.toRecord();
    // The members stay as they were, so the class name alone has to cause the refusal.
    record.className = "Datos";
    EXPECT_THROW(Data::fromMessage(perico::NrbfWriter::write(record, Data::libraryName)), perico::NrbfError);
}
