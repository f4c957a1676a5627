/*
 * Compares the writer's output byte for byte with hand-written messages and reads the same bytes
 * back. One full message fixes the whole layout; the later tests compare only the end of a
 * message, where the values and arrays stand. Object ids matter in all of them: the class has 1,
 * the library 2, and strings and arrays take the next ones in the order they are written.
 */
#include "Scripts/SaveOpenPlayerData/Data.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"
#include "tests/store/MessageBytes.h"

#include <gtest/gtest.h>

using perico::test::MessageBytes;

namespace {

// What the .NET binary formatter writes for a Data with _in = 42 and
// aSt = {"a", null, "b"}; only the library name is the writer's own.
std::vector<std::uint8_t> goldenMessage(std::string_view libraryName) {
    // The class record lists twelve members: names, then type codes, then a primitive code for the
    // ten that need one. The values follow in the same order, five primitives (42 is 2A000000),
    // six nulls (0A) and a reference to object 3 (09). The array itself comes after the class
    // record, its items being string 4, a null that takes no id, and string 5. The byte 0B ends
    // the message.
    return MessageBytes()
        .hex("00 01000000 FFFFFFFF 01000000 00000000")
        .hex("0C 02000000")
        .str(libraryName)
        .hex("05 01000000 04 44617461 0C000000")
        .hex("03 5F626F 03 5F6279 03 5F646F 03 5F666C 03 5F696E 03 5F7374")
        .hex("03 61426F 03 614279 03 61446F 03 61466C 03 61496E 03 615374")
        .hex("00 00 00 00 00 01 07 07 07 07 07 06")
        .hex("01 02 06 0B 08 01 02 06 0B 08")
        .hex("02000000")
        .hex("00 00 0000000000000000 00000000 2A000000")
        .hex("0A 0A 0A 0A 0A 0A")
        .hex("09 03000000")
        .hex("11 03000000 03000000")
        .hex("06 04000000 01 61 0A 06 05000000 01 62")
        .hex("0B")
        .bytes();
}

Data goldenData() {
    Data data;
    data._in = 42;
    data.aSt = perico::StringArray{"a", std::nullopt, "b"};
    return data;
}

} // namespace

TEST(NrbfGolden, WritingTheRecordGivesTheFormattersBytesWithOurLibraryName) {
    EXPECT_EQ(perico::NrbfWriter::write(goldenData().toRecord(), Data::libraryName),
              goldenMessage(Data::libraryName));
}

TEST(NrbfGolden, ReadingTheFormattersBytesGivesTheValuesWhateverTheLibraryName) {
    // The library name is only a label to the reader, so an empty one works as well.
    for (std::string_view library :
         {"Assembly-Of-Another-Writer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "", "x"}) {
        SCOPED_TRACE(library);
        Data data = Data::fromRecord(perico::NrbfReader::read(goldenMessage(library)));
        EXPECT_EQ(data._in, 42);
        EXPECT_EQ(data.aSt, goldenData().aSt);
        EXPECT_FALSE(data._st.has_value());
        EXPECT_FALSE(data.aFl.has_value());
        EXPECT_FALSE(data._bo);
    }
}

TEST(NrbfGolden, AnEmptyStringAndAPrimitiveArrayHaveTheFormattersLayout) {
    Data text;
    text._st = "";
    auto message = perico::NrbfWriter::write(text.toRecord(), "L");
    // After the five primitives: the string record with the next id and length 0.
    auto expectedTail = MessageBytes()
                            .hex("00 00 0000000000000000 00000000 00000000")
                            .hex("06 03000000 00")
                            .hex("0A 0A 0A 0A 0A 0A 0B")
                            .bytes();
    // Without this check the subtraction below could point before the start of a short message.
    ASSERT_GE(message.size(), expectedTail.size());
    EXPECT_TRUE(std::equal(expectedTail.begin(), expectedTail.end(), message.end() - expectedTail.size()));

    Data floats;
    floats.aFl = std::vector<float>{1.0f, -2.5f};
    message = perico::NrbfWriter::write(floats.toRecord(), "L");
    // Four nulls stand before the reference and two after it, for the members around aFl. The
    // array record gives id 3, two items and type 0B; 1.0 is 3F800000 and so is written 0000803F.
    expectedTail = MessageBytes()
                       .hex("0A 0A 0A 0A 09 03000000 0A 0A")
                       .hex("0F 03000000 02000000 0B 0000803F 000020C0")
                       .hex("0B")
                       .bytes();
    EXPECT_TRUE(std::equal(expectedTail.begin(), expectedTail.end(), message.end() - expectedTail.size()));
}

TEST(NrbfGolden, RunsOfNullsInAStringArrayUseTheFormattersRecords) {
    struct Case {
        std::size_t nulls;
        std::string encoding;
    };
    // One null has its own record, 2 to 255 use a count of one byte, and from 256 the count takes
    // four bytes, lowest first. The cases sit on both sides of each border.
    for (const Case& c : {Case{1, "0A"}, Case{2, "0D 02"}, Case{255, "0D FF"}, Case{256, "0E 00010000"}}) {
        Data data;
        data.aSt = perico::StringArray(c.nulls);
        data.aSt->push_back("z");
        auto message = perico::NrbfWriter::write(data.toRecord(), "L");
        // The "z" is object 4 however many nulls precede it, because nulls use up no ids.
        auto tail = MessageBytes().hex(c.encoding).hex("06 04000000 01 7A 0B").bytes();
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), message.end() - tail.size())) << c.nulls;
        EXPECT_EQ(Data::fromRecord(perico::NrbfReader::read(message)).aSt, data.aSt);
    }
}
