/*
 * Exercises the preference file, the random ranges and the device identity through real files in
 * temporary folders. Most checks write through one object and read through a second one on the
 * same path, so a value that lives only in memory does not pass. The damage cases plant raw bytes
 * first and then follow the log, the copy set aside and the rewritten file. Two tests fork real
 * processes, one to make writers compete and one to kill a writer part way; pipes fix the moment
 * when each starts or is signalled.
 */
#include "platform/files/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPlatform.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace perico;

TEST(PreferenceStore, KeepsValuesAcrossReopen) {
    test::TestPlatform fixture;
    fixture.platform().preferences().setString("name", "Perico");
    // The fixture's own store is still alive here, so the value has to reach the file at
    // setString() and not when the store is destroyed.
    PreferenceStore reopened(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_EQ(reopened.getString("name"), "Perico");
    reopened.deleteKey("name");
    PreferenceStore again(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_FALSE(again.hasKey("name"));
}

// The copies kept beside `file` of its damaged versions.
std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    // Matches on the start of the name only, so whatever follows the suffix is accepted. The file
    // itself lacks the suffix and is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() +
                                                         PreferenceStore::damagedSuffix))
            copies.push_back(entry.path());
    return copies;
}

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PreferenceStore, ADamagedFileIsCopiedAsideAndReadAsFarAsItGoes) {
    struct Case {
        const char* what;
        std::string bytes;
        // The pairs that must still be readable after the damage. In the cut case "c" is missing
        // from it, because its text never closes.
        std::map<std::string, std::string> kept;
    };
    const Case cases[] = {
        {"stray bytes after the document",
         "{\"version\": 1, \"values\": {\"SavedCoins\": \"50\", \"b\": \"2\"}}\n\x01junk",
         {{"SavedCoins", "50"}, {"b", "2"}}},
        {"cut in the middle",
         "{\"values\": {\"a\": \"1\", \"b\": \"2\", \"c\": \"3",
         {{"a", "1"}, {"b", "2"}}},
        {"a value that is not a text",
         "{\"values\": {\"a\": \"1\", \"n\": 5, \"b\": \"2\"}}",
         {{"a", "1"}, {"b", "2"}}},
        {"not UTF-8", "{\"values\": {\"a\": \"1\", \"b\": \"\xff\"}}", {{"a", "1"}}},
        {"no document at all", "\x89PNG garbage", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestPlatform fixture;
        std::filesystem::path file = fixture.dataDir() / PreferenceStore::fileName;
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the store opens the file.
        std::ofstream(file, std::ios::binary) << c.bytes;
        PreferenceStore store(file, fixture.platform().log());
        for (const auto& [key, value] : c.kept)
            EXPECT_EQ(store.getString(key, "absent"), value) << key;
        EXPECT_EQ(fixture.platform().log().count("damaged"), 1);
        // This write replaces the damaged file with a whole one. The copy is compared afterwards,
        // which shows that the write left the damaged bytes intact beside it.
        store.setString("nuevo", "x");
        auto copies = damagedCopies(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(contentsOf(copies[0]), c.bytes) << "the copy holds the damaged bytes as they were";
        // Looks at the last message in the log, so this also needs setString() to log nothing
        // after the damage report.
        EXPECT_NE(fixture.platform().log().history().back().text.find(copies[0].filename().string()),
                  std::string::npos)
            << "the message names the copy";
        PreferenceStore reopened(file, fixture.platform().log());
        for (const auto& [key, value] : c.kept)
            EXPECT_EQ(reopened.getString(key, "absent"), value) << key;
        EXPECT_EQ(reopened.getString("nuevo"), "x");
        // Still 1 after a third reader has been opened: a second report would mean that the
        // rewritten file was itself taken for damaged.
        EXPECT_EQ(fixture.platform().log().count("damaged"), 1) << "the written file reads whole";
    }
}

TEST(PreferenceStore, TwoStoresOnOneFileKeepEachOthersValues) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / PreferenceStore::fileName;
    // Both stores are open before either writes, so neither can have seen the other's values when
    // it was created.
    PreferenceStore app(file, fixture.platform().log());
    PreferenceStore tool(file, fixture.platform().log());
    app.setString("SavedCoins", "1");
    tool.setString("SavedCoins", "50"); // the parent sets the balance while the app runs
    EXPECT_EQ(app.getString("SavedCoins"), "50") << "a read sees the other writer's value";
    tool.setString("deTool", "t");
    app.setString("deApp", "a");
    tool.deleteKey("deTool");
    // Reads, adds and writes back through the store whose own last write was 1. With the other
    // store's 50 it gives 51; a stale value would give 2.
    app.setString("SavedCoins", std::to_string(std::stoi(app.getString("SavedCoins")) + 1));
    PreferenceStore after(file, fixture.platform().log());
    EXPECT_EQ(after.getString("SavedCoins"), "51");
    EXPECT_EQ(after.getString("deApp"), "a");
    EXPECT_FALSE(after.hasKey("deTool"));
}

std::string writerKey(int writer, int key) {
    std::string text = "w";
    text.append(std::to_string(writer)).append("-").append(std::to_string(key));
    return text;
}

TEST(PreferenceStore, WritersInSeveralProcessesAtOnceLoseNoValue) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / PreferenceStore::fileName;
    constexpr int writers = 3, keys = 150;
    // A pipe used as a starting gate. No byte is ever sent: read() returns 0 once the last write
    // end is closed, which needs the parent and every child to close theirs.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit(), so it never runs the remaining tests or the
        // destructors of the fixture it inherited. Its exit code tells the parent what failed: 1
        // for an exception, 2 for a gate that did not end as expected.
        if (child == 0) {
            char go = 0;
            ::close(start[1]);
            if (::read(start[0], &go, 1) != 0) ::_exit(2); // every writer starts when the pipe closes
            try {
                // A log of its own with the echo off, so the children do not print into the test's
                // output.
                Log quiet;
                quiet.setEcho(false);
                PreferenceStore store(file, quiet);
                for (int k = 0; k < keys; ++k)
                    store.setString(writerKey(w, k), "v");
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        // Children are only collected here and waited for later. Waiting inside this loop would
        // hang, as the gate is still shut.
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit code to read, so WIFEXITED is checked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    PreferenceStore after(file, fixture.platform().log());
    // Counts the lost keys out of 3 x 150 = 450 instead of reporting each one, so a failure prints
    // one number.
    int missing = 0;
    for (int w = 0; w < writers; ++w)
        for (int k = 0; k < keys; ++k)
            missing += !after.hasKey(writerKey(w, k));
    EXPECT_EQ(missing, 0);
}

TEST(PreferenceStore, TheDamageMessageQuotesTheFilesBytesEscaped) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "damaged.json";
    // Plants a byte that is not valid UTF-8 and an escape sequence that clears a terminal, both of
    // which would be harmful to print raw.
    std::ofstream(file, std::ios::binary) << "{\"values\": {\"a\": \"\xff\x1b[2J\"}}";
    PreferenceStore store(file, fixture.platform().log());
    ASSERT_FALSE(fixture.platform().log().history().empty());
    const std::string& message = fixture.platform().log().history().back().text;
    EXPECT_NE(message.find("\\xff"), std::string::npos) << message;
    // Goes through unsigned char because plain char may be signed, and 0xff would then compare as
    // -1. The limits are printable ASCII, from the space to the tilde.
    for (unsigned char byte : message)
        EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << message;
}

TEST(Random, WholeNumbersExcludeTheTopFractionsReachBothEnds) {
    Random random(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        // The whole-number overload leaves out its upper bound, so 0 to 3 yields 0, 1 or 2; the
        // float overload below may return 1.0 itself.
        int n = random.range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        float f = random.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawMin |= n == 0;
        sawTop |= n == 2;
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty range gives back its lower bound, even though that bound is normally excluded as
    // the top.
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Device, IdentityOverrideSplitsAtTheLastUnderscore) {
    Device device("My_Phone_SM-A52");
    EXPECT_EQ(device.name(), "My_Phone");
    EXPECT_EQ(device.model(), "SM-A52");
    EXPECT_EQ(device.identity(), "My_Phone_SM-A52");
    Device machine;
    // Two devices made without an identity must agree, so the default has to be stable from one
    // object to the next.
    EXPECT_EQ(machine.identity(), Device().identity());
}

TEST(Device, TheIdentityIsKeptInTheDataFolderWhateverTheComputerIsCalledLater) {
    struct Case {
        bool existingData;
        const char* stored;   // a file already there, or none
        std::string expected; // empty: a new name of its own, with the machine's model
    };
    const Case cases[] = {
        {true, nullptr, "Casa_PC-Model"}, // records of before were written under the machine's name
        {false, nullptr, ""},
        {true, "Otra_Tablet\n", "Otra_Tablet"}, // the older layout: one line, no checksum
        {false, "sin-modelo\n", ""},            // damaged, but nothing is stored under it
    };
    Log log;
    log.setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        test::TemporaryFolder folder;
        // Stands for a folder already in use. In the first case this alone decides that the
        // machine's name is kept instead of a new one being made.
        if (c.existingData) std::ofstream(folder.path() / "preferences.json") << "{}";
        if (c.stored) std::ofstream(folder.path() / Device::fileName) << c.stored;
        std::string first = Device::kept(folder.path(), Device("Casa_PC-Model"), log).identity();
        if (c.expected.empty()) {
            // The rest of a new name is not fixed, so only its two ends are checked. The ending
            // comes from the model of the device passed in, "PC-Model".
            EXPECT_TRUE(first.starts_with("Perico-")) << first;
            EXPECT_TRUE(first.ends_with("_PC-Model")) << first;
        } else {
            EXPECT_EQ(first, c.expected);
        }
        // The second call passes another name and model, so equality shows that the answer came
        // from the folder, also for the line that was damaged.
        EXPECT_EQ(Device::kept(folder.path(), Device("Renombrado_Otro"), log).identity(), first)
            << "a renamed computer";
    }
}

TEST(Device, APlatformWithoutAGivenIdentityUsesTheKeptOneAndAGivenOneOverridesIt) {
    test::TemporaryFolder folder;
    PlatformOptions options;
    options.dataDir = folder.path();
    options.echoLog = false;
    // This platform is destroyed at the end of the statement; the next one can only learn the name
    // from the folder.
    std::string kept = Platform(options).device().identity();
    EXPECT_EQ(Platform(options).device().identity(), kept);
    options.deviceIdentity = "Prueba_Modelo";
    EXPECT_EQ(Platform(options).device().identity(), "Prueba_Modelo");
    options.deviceIdentity.clear();
    // Back to the kept name: the given identity held for one platform and was not stored over the
    // kept one.
    EXPECT_EQ(Platform(options).device().identity(), kept);
}

TEST(PreferenceStore, AWriterKilledBetweenWritesLeavesAnOldOrNewValue) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "killed.json";
    PreferenceStore(file, fixture.platform().log()).setString("n", "0");
    constexpr int signalledAfter = 20;
    int highest = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // The child reports through this pipe. The parent closes its own write end before reading,
        // so a child that dies early ends the read with 0 bytes instead of blocking it for ever.
        int landed[2];
        ASSERT_EQ(::pipe(landed), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                PreferenceStore store(file, fixture.platform().log());
                // Each round counts on from the value the last killed writer left, so the numbers
                // only rise.
                int first = std::stoi(store.getString("n"));
                for (int i = first + 1;; ++i) {
                    store.setString("n", std::to_string(i));
                    // Says when its first writes are on disk; then writes on until killed.
                    if (i == first + signalledAfter && ::write(landed[1], "1", 1) != 1) ::_exit(1);
                }
            } catch (...) {
                ::_exit(1); // never return into the test runner
            }
        }
        ::close(landed[1]);
        char byte = 0;
        // Blocks until the child has made 20 writes. The pause that follows grows from 0 to 4
        // milliseconds over the rounds, so the kill lands at different points of the writing.
        ASSERT_EQ(::read(landed[0], &byte, 1), 1) << "the writer got through its first writes";
        ::close(landed[0]);
        ::usleep(1000 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Makes sure that the signal ended the child; one that left through _exit(1) had failed by
        // itself.
        ASSERT_TRUE(WIFSIGNALED(status));
        PreferenceStore after(file, fixture.platform().log());
        std::string value = after.getString("n", "missing");
        // Half a number, an empty text or the fallback "missing" must not pass as a value. An
        // empty one gets past this check, but std::stoi then throws.
        ASSERT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << value;
        int n = std::stoi(value);
        // With highest at 0, the first round must leave at least 20, and a round that starts from
        // 35 at least 55.
        EXPECT_GE(n, highest + signalledAfter) << "the writes before the signal landed";
        highest = n;
        after.setString("n", value); // the killed writer's lock went with it
    }
    EXPECT_FALSE(fixture.platform().log().contains("damaged"));
}

TEST(PreferenceStore, AValueThatIsNotUtf8IsRefusedAndNothingIsWritten) {
    test::TestPlatform fixture;
    PreferenceStore& store = fixture.platform().preferences();
    store.setString("a", "mamá");
    // The first call has a broken value, the next a broken key: 0xc3 opens a two-byte character
    // that never ends. Both must throw before the file changes.
    EXPECT_THROW(store.setString("a", "ma\xff"), std::invalid_argument);
    EXPECT_THROW(store.setString("b\xc3", "x"), std::invalid_argument);
    EXPECT_EQ(PreferenceStore(store.file(), fixture.platform().log()).getString("a"), "mamá");
}
