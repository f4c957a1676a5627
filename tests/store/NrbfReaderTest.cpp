/*
 * Feeds the reader hand-built messages from two tables, one that it must accept and one that it
 * must refuse. Most cases start from the same opening with class "C" and append raw value records,
 * so the bytes after it are what the case is about. For an accepted message one member is compared
 * with the expected value; for a refused one only the type of the error counts.
 */
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfError.h"
#include "tests/store/MessageBytes.h"

#include <gtest/gtest.h>

using perico::ClassRecord;
using perico::MemberValue;
using perico::NrbfReader;
using perico::StringArray;
using perico::test::MessageBytes;

namespace {

// Codes for a member's kind, followed below by codes for the primitive type, which matters only
// for kinds 0 and 7.
constexpr std::uint8_t primitive = 0, string = 1, stringArray = 6, primitiveArray = 7;
constexpr std::uint8_t boolean = 1, byte = 2, int32 = 8;

// Header, library and a class "C" with the given members, values still to come.
MessageBytes opening(std::initializer_list<MessageBytes::Member> members) {
    MessageBytes message;
    message.header().library().classRecord(1, "C", members);
    return message;
}

// The reference points into the record, which must outlive it. A missing member throws, so it is
// not mistaken for a null.
const MemberValue& valueOf(const ClassRecord& record, std::string_view name) {
    const auto* member = record.find(name);
    if (!member) throw std::runtime_error("no member " + std::string(name));
    return member->value;
}

struct Accepted {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* member;
    MemberValue expected;
};

std::vector<Accepted> acceptedCases() {
    std::vector<Accepted> cases;
    auto three = [] { return opening({{"a", string, 0}, {"b", string, 0}, {"c", string, 0}}); };
    // One null run may cover several members: the count 3 fills a, b and c.
    cases.push_back(
        {"a short null run over members", three().hex("0D 03 0B").bytes(), "c", std::monostate{}});
    cases.push_back(
        {"a long null run over members", three().hex("0E 03000000 0B").bytes(), "b", std::monostate{}});
    // The run takes a and b, so the string lands in c.
    cases.push_back(
        {"nulls then a string", three().hex("0D 02 06 03000000 01 78 0B").bytes(), "c", std::string("x")});
    // The member names object 7 before the string with that id has appeared, so references can be
    // resolved only once the later records are known.
    cases.push_back({"a forward reference to a string",
                     opening({{"s", string, 0}}).hex("09 07000000 06 07000000 01 78 0B").bytes(), "s",
                     std::string("x")});
    cases.push_back({"libraries before a member value",
                     opening({{"s", string, 0}}).hex("0C 05000000 01 4C 06 03000000 01 78 0B").bytes(), "s",
                     std::string("x")});
    // The second item points back to string 4, so both items are "a".
    cases.push_back({"an array item that refers to an earlier string",
                     opening({{"t", stringArray, 0}})
                         .hex("09 03000000 11 03000000 02000000 06 04000000 01 61 09 04000000 0B")
                         .bytes(),
                     "t", StringArray{"a", "a"}});
    // Two nulls, an empty string and two nulls fill the five places. The empty string must stay
    // distinct from a null.
    cases.push_back({"null runs inside a string array",
                     opening({{"t", stringArray, 0}})
                         .hex("09 03000000 11 03000000 05000000 0D 02 06 04000000 00 0E 02000000 0B")
                         .bytes(),
                     "t", StringArray{std::nullopt, std::nullopt, "", std::nullopt, std::nullopt}});
    // Both members refer to object 3, which is written once. The second one is checked, since it
    // would be left without a value if a reference used the array up.
    cases.push_back({"two members that share one array",
                     opening({{"x", primitiveArray, int32}, {"y", primitiveArray, int32}})
                         .hex("09 03000000 09 03000000 0F 03000000 01000000 08 07000000 0B")
                         .bytes(),
                     "y", std::vector<std::int32_t>{7}});
    // Reading stops at the end mark 0B, and what follows is not looked at.
    cases.push_back({"bytes after the message end",
                     opening({{"n", primitive, int32}}).hex("2A000000 0B FF FF 00 13").bytes(), "n",
                     std::int32_t(42)});
    cases.push_back(
        {"any non-zero byte is true", opening({{"b", primitive, boolean}}).hex("07 0B").bytes(), "b", true});
    cases.push_back(
        {"an empty byte array",
         opening({{"a", primitiveArray, byte}}).hex("09 03000000 0F 03000000 00000000 02 0B").bytes(), "a",
         std::vector<std::uint8_t>{}});
    // The string stands before the class record, so the reference points backwards here.
    cases.push_back({"a string record at the top, referred to",
                     MessageBytes()
                         .header()
                         .library()
                         .hex("06 09000000 01 71")
                         .classRecord(1, "C", {{"s", string, 0}})
                         .hex("09 09000000 0B")
                         .bytes(),
                     "s", std::string("q")});
    return cases;
}

TEST(NrbfReader, AcceptsEveryEncodingOfNullsAndReferences) {
    for (const Accepted& c : acceptedCases()) {
        SCOPED_TRACE(c.what);
        ClassRecord record;
        ASSERT_NO_THROW(record = NrbfReader::read(c.bytes));
        EXPECT_EQ(record.className, "C");
        // The comparison covers the held type as well as the value: a byte 42 would not pass for
        // an int32 42.
        EXPECT_EQ(valueOf(record, c.member), c.expected);
    }
}

struct Rejected {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

std::vector<Rejected> rejectedCases() {
    // A class with the single member "m"; the type stays 0 for kinds that have no primitive code.
    auto one = [](std::uint8_t kind, std::uint8_t type = 0) { return opening({{"m", kind, type}}); };
    // Several cases claim more than they hold: E807 announces 1000 characters where two follow,
    // and FFFFFF7F announces 2147483647 items. The huge array of nulls is consistent in itself, as
    // one run covers every item, but must still be refused, or a few bytes could demand billions
    // of entries. A null run must count at least one, stay within the members or items left, and
    // not touch a primitive member, whose value is stored without a record. An id may be declared
    // once only, across strings and classes alike.
    return {
        {"nothing at all", {}},
        {"no header first", MessageBytes().hex("05 01000000").bytes()},
        {"another version", MessageBytes().u8(0).i32(1).i32(-1).i32(2).i32(0).library().bytes()},
        {"no message end", one(primitive, int32).hex("2A000000").bytes()},
        {"a method call record", MessageBytes().header().hex("15 00000000 0B").bytes()},
        {"an object array record", MessageBytes().header().hex("10 03000000 00000000 0B").bytes()},
        {"an object member", one(2).hex("0A 0B").bytes()},
        {"a char member", one(primitive, 3).hex("41 0B").bytes()},
        {"an undeclared library", MessageBytes().header().classRecord(1, "C", {}, 9).hex("0B").bytes()},
        {"a library id used twice",
         MessageBytes().header().library().library().classRecord(1, "C", {}).hex("0B").bytes()},
        {"an object id used twice", one(string).hex("06 01000000 01 78 0B").bytes()},
        {"a member declared twice",
         opening({{"m", primitive, byte}, {"m", primitive, byte}}).hex("01 02 0B").bytes()},
        {"a member count beyond the bytes",
         MessageBytes().header().library().hex("05 01000000 01 43 FFFFFF7F").bytes()},
        {"a negative member count",
         MessageBytes().header().library().hex("05 01000000 01 43 FFFFFFFF").bytes()},
        {"a string longer than the bytes", one(string).hex("06 03000000 E807 78 78 0B").bytes()},
        {"a length of six bytes", one(string).hex("06 03000000 FF FF FF FF FF 01").bytes()},
        {"a length beyond 2^31 - 1", one(string).hex("06 03000000 FF FF FF FF 0F").bytes()},
        {"a reference to nothing", one(string).hex("09 07000000 0B").bytes()},
        {"a string member that refers to an array",
         one(string).hex("09 03000000 0F 03000000 01000000 02 05 0B").bytes()},
        {"an int array member that refers to a byte array",
         one(primitiveArray, int32).hex("09 03000000 0F 03000000 01000000 02 05 0B").bytes()},
        {"a reference to the class itself", one(stringArray).hex("09 01000000 0B").bytes()},
        {"a null run over a primitive member",
         opening({{"s", string, 0}, {"n", primitive, int32}}).hex("0D 02 00000000 0B").bytes()},
        {"a null run past the last member", one(string).hex("0D 02 0B").bytes()},
        {"a null run of none", one(string).hex("0D 00 0A 0B").bytes()},
        {"a negative null run", one(string).hex("0E FFFFFFFF 0B").bytes()},
        {"a null run past the array end",
         one(stringArray).hex("09 03000000 11 03000000 02000000 0D 03 0B").bytes()},
        {"a primitive array longer than the bytes",
         one(primitiveArray, int32).hex("09 03000000 0F 03000000 FFFFFF7F 08 00000000 0B").bytes()},
        {"a negative array length",
         one(primitiveArray, byte).hex("09 03000000 0F 03000000 FFFFFFFF 02 0B").bytes()},
        {"a huge string array of nulls",
         one(stringArray).hex("09 03000000 11 03000000 FFFFFF7F 0E FFFFFF7F 0B").bytes()},
        {"a second class record", one(primitive, byte).hex("01").classRecord(5, "D", {}).hex("0B").bytes()},
        {"a root that is not the class",
         MessageBytes().header(7).library().classRecord(1, "C", {}).hex("0B").bytes()},
        {"no class record", MessageBytes().header().library().hex("0B").bytes()},
        {"a string record as an array member", one(primitiveArray, byte).hex("06 03000000 01 78 0B").bytes()},
        {"a typed primitive as a member value", one(string).hex("08 08 2A000000 0B").bytes()},
        {"an item of a string array that is an array",
         one(stringArray).hex("09 03000000 11 03000000 01000000 0F 04000000 00000000 02 0B").bytes()},
    };
}

TEST(NrbfReader, RejectsEverythingElseWithItsOwnError) {
    for (const Rejected& c : rejectedCases()) {
        SCOPED_TRACE(c.what);
        // Another exception type fails here too, so errors of the standard library must not leak
        // out of the reader.
        EXPECT_THROW(NrbfReader::read(c.bytes), perico::NrbfError);
    }
}

} // namespace
