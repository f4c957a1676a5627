/*
 * Checks the record store behind the Set and Get calls of SaveOpenPlayerData: one file for each
 * key, holding one typed value. A key is lower-cased and turned into a path of hexadecimal folder
 * names and a digest file name, the digest taking in the device identity. Getters give their
 * default or zero when the record is absent, damaged or of another type. Setters replace the whole
 * file, leave it alone when the bytes are the same, and report an event. The tests work through
 * the public calls and look at the files directly where the disk state matters.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/files/AtomicFile.h"
#include "tests/store/StoreFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestPlatform.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using SO = SaveOpenPlayerData;
using perico::Color;
using perico::Color32;
using perico::StringArray;
using perico::Vec2;
using perico::Vec3;
namespace fs = std::filesystem;

namespace {

// The expected digests further down were made with this text; another identity gives other file
// names.
const std::string identity = "TestDevice_TestModel";

class RecordStore : public ::testing::Test {
  protected:
    perico::test::TestPlatform fixture{identity};
    // The folder is "datapd" in hexadecimal digits. It ends in a slash because the tests append
    // relative paths to it.
    std::string root() const { return fixture.dataDir().string() + "/646174617064/"; }
};

// Both functions take the key, and readsBack gives a verdict instead of the value, so that getters
// of different return types fit in one list.
struct RoundTrip {
    const char* what;
    std::function<void(const std::string&)> set;
    std::function<bool(const std::string&)> readsBack;
};

std::vector<RoundTrip> roundTrips() {
    // The string lambdas capture this by value because they outlive the function. It holds an
    // absent string beside an empty one, which must stay distinct after a round trip.
    const StringArray strings{"a", std::nullopt, "", "ñandú"};
    // The smallest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an
    // int. The empty float array is read with {9} as its default, so a stored empty array cannot
    // be mistaken for an absent one.
    return {
        {"bool", [](auto& k) { SO::SetBool(k, true); }, [](auto& k) { return SO::GetBool(k); }},
        {"byte", [](auto& k) { SO::SetByte(k, 200); }, [](auto& k) { return SO::GetByte(k) == 200; }},
        {"double", [](auto& k) { SO::SetDouble(k, -1e300); },
         [](auto& k) { return SO::GetDouble(k) == -1e300; }},
        {"float", [](auto& k) { SO::SetFloat(k, 0.3f); }, [](auto& k) { return SO::GetFloat(k) == 0.3f; }},
        {"int", [](auto& k) { SO::SetInt(k, -2147483647 - 1); },
         [](auto& k) { return SO::GetInt(k) == -2147483647 - 1; }},
        {"string", [](auto& k) { SO::SetString(k, "Mayúscula"); },
         [](auto& k) { return SO::GetString(k, "") == "Mayúscula"; }},
        {"bool array",
         [](auto& k) {
             SO::SetBoolArray(k, {true, false, true});
         },
         [](auto& k) {
             return SO::GetBoolArray(k, {}) == std::vector<bool>{true, false, true};
         }},
        {"byte array",
         [](auto& k) {
             SO::SetByteArray(k, {0, 255});
         },
         [](auto& k) {
             return SO::GetByteArray(k, {}) == std::vector<std::uint8_t>{0, 255};
         }},
        {"double array",
         [](auto& k) {
             SO::SetDoubleArray(k, {1.5, -0.0});
         },
         [](auto& k) {
             return SO::GetDoubleArray(k, {}) == std::vector<double>{1.5, -0.0};
         }},
        {"float array", [](auto& k) { SO::SetFloatArray(k, {}); },
         [](auto& k) { return SO::GetFloatArray(k, {9}).empty(); }},
        {"int array",
         [](auto& k) {
             SO::SetIntArray(k, {1, -1});
         },
         [](auto& k) {
             return SO::GetIntArray(k, {}) == std::vector<std::int32_t>{1, -1};
         }},
        {"string array", [strings](auto& k) { SO::SetStringArray(k, strings); },
         [strings](auto& k) { return SO::GetStringArray(k, {}) == strings; }},
        {"vector2",
         [](auto& k) {
             SO::SetVector2(k, {1, 2});
         },
         [](auto& k) { return SO::GetVector2(k, {}) == Vec2(1, 2); }},
        {"vector3",
         [](auto& k) {
             SO::SetVector3(k, {1, 2, 3});
         },
         [](auto& k) { return SO::GetVector3(k, {}) == Vec3(1, 2, 3); }},
        {"color",
         [](auto& k) {
             SO::SetColor(k, {0.1f, 0.2f, 0.3f, 0.4f});
         },
         [](auto& k) { return SO::GetColor(k, {}) == Color(0.1f, 0.2f, 0.3f, 0.4f); }},
        {"color32",
         [](auto& k) {
             SO::SetColor32(k, {0, 230, 118, 255});
         },
         [](auto& k) { return SO::GetColor32(k, {}) == Color32(0, 230, 118, 255); }},
        {"vector2 array",
         [](auto& k) {
             SO::SetVector2Array(k, {{1, 2}, {3, 4}});
         },
         [](auto& k) {
             return SO::GetVector2Array(k, {}) == std::vector<Vec2>{{1, 2}, {3, 4}};
         }},
        {"vector3 array",
         [](auto& k) {
             SO::SetVector3Array(k, {{1, 2, 3}});
         },
         [](auto& k) {
             return SO::GetVector3Array(k, {}) == std::vector<Vec3>{{1, 2, 3}};
         }},
        {"color array",
         [](auto& k) {
             SO::SetColorArray(k, {{1, 0, 0, 1}, {0, 0, 1, 0}});
         },
         [](auto& k) {
             return SO::GetColorArray(k, {}) == std::vector<Color>{{1, 0, 0, 1}, {0, 0, 1, 0}};
         }},
        {"color32 array",
         [](auto& k) {
             SO::SetColor32Array(k, {{1, 2, 3, 4}, {5, 6, 7, 8}});
         },
         [](auto& k) {
             return SO::GetColor32Array(k, {}) == std::vector<Color32>{{1, 2, 3, 4}, {5, 6, 7, 8}};
         }},
    };
}

} // namespace

TEST_F(RecordStore, EveryTypeReadsBackWhatWasSet) {
    for (const RoundTrip& c : roundTrips()) {
        SCOPED_TRACE(c.what);
        // A key for each type, so that no case reads what an earlier one stored.
        std::string key = std::string("clave ") + c.what;
        c.set(key);
        EXPECT_TRUE(c.readsBack(key));
    }
}

TEST_F(RecordStore, KeysThatDifferOnlyByCaseAreOneKey) {
    SO::SetString("MayusculaOminuscula", "Mayuscula");
    for (const char* spelling : {"mayusculaominuscula", "MAYUSCULAOMINUSCULA", "mAyUsCuLaOmInUsCuLa"})
        EXPECT_EQ(SO::GetString(spelling, "absent"), "Mayuscula") << spelling;
    // Writing under another spelling must replace the same record, not add a second one beside it.
    SO::SetString("MAYUSCULAOMINUSCULA", "Minuscula");
    EXPECT_EQ(SO::GetString("MayusculaOminuscula", ""), "Minuscula");
    // Letters outside ASCII are lower-cased too, by Unicode's rules rather than the locale's.
    EXPECT_EQ(SO::GetFilePath("ÑANDÚ/Canción.data"), SO::GetFilePath("ñandú/canción.data"));
}

TEST_F(RecordStore, AReadOfAnotherTypeGivesThatTypesAbsentValue) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::function<bool()> readsAbsent;
    };
    // All cases share one key. That works because a set replaces the whole record: the string "12"
    // of the first case must be gone when the second reads a string.
    const std::string k = "clave";
    // The defaults differ from the stored values, so a conversion would show: "12" is not parsed
    // into 12. Three floats are too few for a colour, which needs four, and one is too few for a
    // vector2. A colour is kept in the float array, so the single float stays 0.
    std::vector<Case> cases = {
        {"string read as int", [&] { SO::SetString(k, "12"); }, [&] { return SO::GetInt(k) == 0; }},
        {"int read as string", [&] { SO::SetInt(k, 12); },
         [&] { return SO::GetString(k, "default") == "default"; }},
        {"int read as string array", [&] { SO::SetInt(k, 12); },
         [&] { return SO::GetStringArray(k, {"d"}) == StringArray{"d"}; }},
        {"the int 1010 read as a colour", [&] { SO::SetInt(k, 1010); },
         [&] {
             return SO::GetColor32(k, {33, 33, 33, 255}) == Color32(33, 33, 33, 255);
         }},
        {"three floats read as a colour",
         [&] {
             SO::SetFloatArray(k, {1, 2, 3});
         },
         [&] {
             return SO::GetColor(k, {9, 9, 9, 9}) == Color(9, 9, 9, 9);
         }},
        {"one float read as a vector2", [&] { SO::SetFloatArray(k, {1}); },
         [&] {
             return SO::GetVector2(k, {7, 7}) == Vec2(7, 7);
         }},
        {"a colour read as a float",
         [&] {
             SO::SetColor(k, {1, 1, 1, 1});
         },
         [&] { return SO::GetFloat(k) == 0; }},
        {"a bool read as a byte array", [&] { SO::SetBool(k, true); },
         [&] { return SO::GetByteArray(k, {4}) == std::vector<std::uint8_t>{4}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_TRUE(c.readsAbsent());
    }
}

TEST_F(RecordStore, PackedValuesShareTheirArrays) {
    // A vector3 is stored as the float array {1, 2, 3}, and a vector2 takes the first two of it.
    // Colours lie in their arrays in the order their components are given.
    SO::SetVector3("v", {1, 2, 3});
    EXPECT_EQ(SO::GetVector2("v", {}), Vec2(1, 2));
    SO::SetColor32("c", {10, 20, 30, 40});
    EXPECT_EQ(SO::GetByteArray("c", {}), (std::vector<std::uint8_t>{10, 20, 30, 40}));
    SO::SetColor("f", {0.5f, 0.25f, 1, 0});
    EXPECT_EQ(SO::GetFloatArray("f", {}), (std::vector<float>{0.5f, 0.25f, 1, 0}));
}

TEST_F(RecordStore, AnEmptyStoredStringIsNotTheDefault) {
    SO::SetString("vacio", "");
    // The default stands for a missing record only. Encrypted values differ here: for them the
    // empty text gives the default.
    EXPECT_EQ(SO::GetString("vacio", "default"), "");
    SO::SetStringArray("vacios", {});
    EXPECT_EQ(SO::GetStringArray("vacios", {"default"}), StringArray{});
    EXPECT_EQ(SO::GetString("nunca", "default"), "default");
}

TEST_F(RecordStore, ArraysOfVectorsIgnoreAnIncompleteTail) {
    // Five floats make two whole pairs and drop the 5, one triple and drop 4 and 5, or one colour
    // and drop the 5.
    SO::SetFloatArray("floats", {1, 2, 3, 4, 5});
    EXPECT_EQ(SO::GetVector2Array("floats", {}), (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(SO::GetVector3Array("floats", {}), (std::vector<Vec3>{{1, 2, 3}}));
    EXPECT_EQ(SO::GetColorArray("floats", {}), (std::vector<Color>{{1, 2, 3, 4}}));
    // Seven bytes hold one colour of four; the last three are ignored.
    SO::SetByteArray("bytes", {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(SO::GetColor32Array("bytes", {}), (std::vector<Color32>{{1, 2, 3, 4}}));
    // With no record at all the default comes back instead of an empty list.
    EXPECT_EQ(SO::GetVector2Array("nunca", {{9, 9}}), (std::vector<Vec2>{{9, 9}}));
}

TEST_F(RecordStore, PathsFollowTheHexadecimalFolderAndDigestFileRule) {
    struct Case {
        std::string key;
        std::string path; // under the store root
    };
    // A key without a dot names folders only, each segment lower-cased and written as hexadecimal
    // digits: "Temp" is 74 65 6D 70, and the path ends in a slash. With a dot, the last segment
    // becomes a digest. A character outside ASCII turns into '?' (3F) in a folder name, so
    // "Canción" and "Cancián" share a folder. The emoji gives two of them, as it takes two UTF-16
    // units.
    std::vector<Case> cases = {
        {"MayusculaOminuscula.dat", "701DCD1F99F412DDF073B5827EDB1FCA90D4BA33A1C76C1BCD9C304AA9B37AD0"},
        {"OtherSounds/Escribe.data",
         "6F74686572736F756E6473/EBBF5BEE3E0A1E2134A9518D31155145477DB979CBE24EF6C753DA44E0BC787B"},
        {"Temp", "74656D70/"},
        {"Temp/Syllables", "74656D70/73796C6C61626C6573/"},
        {"Canción", "63616E63693F6E/"},
        {"Cancián", "63616E63693F6E/"},
        {"😀", "3F3F/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SO::GetFilePath(c.key), root() + c.path);
    }
    // Asking for the path has already made the folders, nested ones included.
    EXPECT_TRUE(fs::is_directory(root() + "74656D70/73796C6C61626C6573"));
}

TEST_F(RecordStore, ADotInAFolderSegmentMakesTheLastSegmentAFile) {
    std::string path = SO::GetFilePath("a.b/c");
    // The dot is looked for in the whole key, not just in its last segment. So "a.b" is still a
    // folder, 61 2E 62, while "c" joined with the identity is digested into the file name.
    EXPECT_EQ(path, root() + "612E62/" + SO::TextToExadecimal("c" + identity, true));
    EXPECT_TRUE(fs::is_directory(root() + "612E62"));
    // Only the folder is made; the file appears with the first write.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RecordStore, TextToExadecimalLowerCasesThenWritesUpperCaseDigits) {
    // With false the text itself is spelt out in digits, two for each of these letters; with true
    // it is the SHA-256 digest of the lower-cased text.
    EXPECT_EQ(SO::TextToExadecimal("dataPD", false), "646174617064");
    EXPECT_EQ(SO::TextToExadecimal("TEMP", false), "74656D70");
    EXPECT_EQ(SO::TextToExadecimal("abc", true),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(SO::TextToExadecimal("ABC", true), SO::TextToExadecimal("abc", true));
    EXPECT_EQ(SO::DeviceInfo(), identity);
}

TEST_F(RecordStore, ValuesAreBoundToTheDevice) {
    SO::SetInt("aspectration", 720);
    {
        perico::PlatformOptions options;
        options.dataDir = fixture.dataDir();
        options.deviceIdentity = "OtherName_TestModel";
        options.echoLog = false;
        perico::Platform other(options);
        perico::PlatformScope scope(other);
        // An int has no default to pass, so a record that is not found for this device reads as 0.
        EXPECT_EQ(SO::GetInt("aspectration"), 0);
    }
    // The inner scope has ended, so the fixture's platform is current again. Its record must have
    // survived the other device's use of the same folder.
    EXPECT_EQ(SO::GetInt("aspectration"), 720);
}

TEST_F(RecordStore, ASetReplacesTheWholeFileWithNoTemporaryLeft) {
    SO::SetStringArray("NameNivelGuardado", StringArray(10, std::string("MenuPlanetas")));
    // A setter stores under the key with ".dat" appended, so the path has to be asked for with
    // that ending.
    auto longSize = fs::file_size(SO::GetFilePathInfo("NameNivelGuardado.dat"));
    // Two strings in place of ten: a write over the old bytes without cutting the file would leave
    // its size, and the old tail, as they were.
    SO::SetStringArray("NameNivelGuardado", {"WELCOME", "MenuPlanetas"});
    EXPECT_LT(fs::file_size(SO::GetFilePathInfo("NameNivelGuardado.dat")), longSize);
    EXPECT_EQ(SO::GetStringArray("NameNivelGuardado", {}), (StringArray{"WELCOME", "MenuPlanetas"}));
    // Walks the whole store, because a temporary file could have been left in any folder below the
    // root.
    for (const auto& entry : fs::recursive_directory_iterator(root()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(perico::AtomicFile::temporaryPrefix))
            << entry.path();
}

// Each start saves the default colours again: the same bytes leave the file, its
// inode included, as it was; another value replaces it.
TEST_F(RecordStore, ASetOfTheValueAlreadyStoredLeavesTheFileAsItWas) {
    auto inode = [](const std::string& path) {
        // The word struct is needed, since stat is also the name of the function called on the
        // next line.
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_ino;
    };
    SO::SetColor32("AppDeafaultColorLight", {0, 230, 118, 255});
    std::string path = SO::GetFilePathInfo("AppDeafaultColorLight.dat");
    auto first = inode(path);
    SO::SetColor32("AppDeafaultColorLight", {0, 230, 118, 255});
    // Equal inodes show that no new file was put in place of the old one, which comparing contents
    // could not tell.
    EXPECT_EQ(inode(path), first);
    SO::SetColor32("AppDeafaultColorLight", {0, 178, 72, 255});
    // A changed value is written by putting another file in place, so the inode has to differ.
    EXPECT_NE(inode(path), first);
    EXPECT_EQ(SO::GetColor32("AppDeafaultColorLight", {}), (perico::Color32{0, 178, 72, 255}));
}

TEST_F(RecordStore, ADamagedRecordReadsAsAbsentIsLoggedOnceAndTheNextSetReplacesIt) {
    SO::SetInt("EstrellasGanadas", 9);
    std::string path = SO::GetFilePathInfo("EstrellasGanadas.dat");
    auto bytes = perico::test::fileBytes(path);
    // Half a message can no longer be read as a record, though the file still exists and is not
    // empty.
    bytes.resize(bytes.size() / 2);
    perico::test::writeFileBytes(path, bytes);
    EXPECT_EQ(SO::GetInt("EstrellasGanadas"), 0);
    // A second read, under another spelling, gives 0 as well. The log must still hold just one
    // line quoting the key as first spelt.
    EXPECT_EQ(SO::GetInt("estrellasganadas"), 0);
    EXPECT_EQ(fixture.platform().log().count("\"EstrellasGanadas\""), 1);
    // Damage does not block the key: the next set writes a whole record over it.
    SO::SetInt("EstrellasGanadas", 12);
    EXPECT_EQ(SO::GetInt("EstrellasGanadas"), 12);
}

TEST_F(RecordStore, AFailedWriteRaisesAndLeavesThePreviousValue) {
    SO::SetStringArray("NameNivelGuardado", {"WELCOME"});
    {
        perico::test::FileSizeLimit full(16); // as a full disk does
        // The record is longer than the 16 bytes allowed, so the write fails part way. The error
        // has to reach the caller, who would otherwise take the value as saved.
        EXPECT_ANY_THROW(SO::SetStringArray("NameNivelGuardado", {"WELCOME", "MenuPlanetas"}));
    }
    // Read after the limit has ended. The old record is still whole, which means the failed write
    // never touched the file itself.
    EXPECT_EQ(SO::GetStringArray("NameNivelGuardado", {}), StringArray{"WELCOME"});
}

TEST_F(RecordStore, EveryWriteIsAnEventWithItsKeyAndType) {
    fs::path events = fixture.dataDir() / "events.jsonl";
    // Opened before the first set, since the test expects both writes in the file.
    fixture.platform().events().open(events);
    SO::SetInt("PosLessonToEdit", 3);
    SO::SetColor32("AppDeafaultColorLight", {0, 230, 118, 255});
    // A read must not add an event, which is why two are expected after three calls.
    SO::GetInt("PosLessonToEdit");
    std::ifstream in(events);
    std::vector<std::pair<std::string, std::string>> written;
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        // Events of other types may share the file, so only those of the store are collected, in
        // the order they were written.
        if (event["type"] == "store") written.emplace_back(event["key"], event["valueType"]);
    }
    // An assertion that stops the test, because the lines below index both elements.
    ASSERT_EQ(written.size(), 2u);
    using Write = std::pair<std::string, std::string>;
    // The event carries the key as the caller spelt it, neither lower-cased nor digested. It also
    // names the type that was set: color32, although that value is stored as a byte array.
    EXPECT_EQ(written[0], Write("PosLessonToEdit", "int"));
    EXPECT_EQ(written[1], Write("AppDeafaultColorLight", "color32"));
}
