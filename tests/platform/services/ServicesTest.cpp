/*
 * Checks the services that keep or produce small values: preferences, random numbers and the
 * device's identity. What is kept is checked by opening a second object on the same file or
 * folder, so the answer comes from disk and not from the first object's memory. Damaged files,
 * refused text and a writer killed while saving are covered too. Because it forks and kills a
 * child process, this code needs a POSIX system.
 */
#include "platform/files/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPlatform.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

using namespace perico;

TEST(PreferenceStore, KeepsValuesAcrossReopen) {
    test::TestPlatform fixture;
    fixture.platform().preferences().setString("name", "Perico");
    PreferenceStore reopened(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_EQ(reopened.getString("name"), "Perico");
    reopened.deleteKey("name");
    PreferenceStore again(fixture.platform().preferences().file(), fixture.platform().log());
    EXPECT_FALSE(again.hasKey("name"));
}

TEST(PreferenceStore, DamagedFileReadsAsEmptyAndIsLogged) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "damaged.json";
    // The JSON stops in the middle of a value. The temporary stream closes at the end of the
    // statement, so the bytes are on disk before the store reads them.
    std::ofstream(file) << "{\"values\": {\"a\": ";
    PreferenceStore store(file, fixture.platform().log());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(fixture.platform().log().contains("damaged"));
    store.setString("a", "1");
    // After the damage the store still saves, and a new store reads the value back.
    EXPECT_EQ(PreferenceStore(file, fixture.platform().log()).getString("a"), "1");
}

TEST(PreferenceStore, TheDamageMessageQuotesTheFilesBytesEscaped) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "damaged.json";
    // 0xff can never occur in UTF-8, and 0x1b begins a terminal control sequence. Neither may
    // reach the log as a raw byte.
    std::ofstream(file, std::ios::binary) << "{\"values\": {\"a\": \"\xff\x1b[2J\"}}";
    PreferenceStore store(file, fixture.platform().log());
    ASSERT_FALSE(fixture.platform().log().history().empty());
    const std::string& message = fixture.platform().log().history().back().text;
    EXPECT_NE(message.find("\\xff"), std::string::npos) << message;
    // Unsigned, because with a signed char a byte such as 0xff would be negative and fail the
    // range for the wrong reason.
    for (unsigned char byte : message) EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << message;
}

TEST(Random, WholeNumbersExcludeTheTopFractionsReachBothEnds) {
    Random random(7);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        // The overload follows the argument types: two ints leave out the top, giving 0, 1 or 2,
        // while two floats may return the top itself.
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
    // An empty range gives its lower end.
    EXPECT_EQ(random.range(5, 5), 5);
}

TEST(Device, IdentityOverrideSplitsAtTheLastUnderscore) {
    Device device("My_Phone_SM-A52");
    EXPECT_EQ(device.name(), "My_Phone");
    EXPECT_EQ(device.model(), "SM-A52");
    EXPECT_EQ(device.identity(), "My_Phone_SM-A52");
    Device machine;
    EXPECT_EQ(machine.identity(), Device().identity());
}

TEST(Device, TheIdentityIsKeptInTheDataFolderWhateverTheComputerIsCalledLater) {
    struct Case {
        bool existingData;
        const char* stored; // a file already there, or none
        std::string expected; // empty: a new name of its own, with the machine's model
    };
    const Case cases[] = {
        {true, nullptr, "Casa_PC-Model"},   // records of before were written under the machine's name
        {false, nullptr, ""},
        {true, "Otra_Tablet\n", "Otra_Tablet"},
        {true, "sin-modelo\n", "Casa_PC-Model"}, // damaged: made again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        test::TemporaryFolder folder;
        // This file stands for data from earlier runs. It alone separates the first two cases:
        // with it the machine's name is kept, without it a new name is made.
        if (c.existingData) std::ofstream(folder.path() / "preferences.json") << "{}";
        if (c.stored) std::ofstream(folder.path() / Device::fileName) << c.stored;
        std::string first = Device::kept(folder.path(), Device("Casa_PC-Model")).identity();
        if (c.expected.empty()) {
            EXPECT_TRUE(first.starts_with("Perico-")) << first;
            EXPECT_TRUE(first.ends_with("_PC-Model")) << first;
        } else {
            EXPECT_EQ(first, c.expected);
        }
        // The second call passes another machine name, so only an identity saved by the first call
        // can match.
        EXPECT_EQ(Device::kept(folder.path(), Device("Renombrado_Otro")).identity(), first) << "a renamed computer";
    }
}

TEST(Device, APlatformWithoutAGivenIdentityUsesTheKeptOneAndAGivenOneOverridesIt) {
    test::TemporaryFolder folder;
    PlatformOptions options;
    options.dataDir = folder.path();
    options.echoLog = false;
    // The temporary Platform is gone at the end of the line, so the next one must find the
    // identity in the folder.
    std::string kept = Platform(options).device().identity();
    EXPECT_EQ(Platform(options).device().identity(), kept);
    options.deviceIdentity = "Prueba_Modelo";
    EXPECT_EQ(Platform(options).device().identity(), "Prueba_Modelo");
    options.deviceIdentity.clear();
    // The given identity was used without replacing the kept one.
    EXPECT_EQ(Platform(options).device().identity(), kept);
}

TEST(PreferenceStore, AWriterKilledBetweenWritesLeavesAnOldOrNewValue) {
    test::TestPlatform fixture;
    std::filesystem::path file = fixture.dataDir() / "killed.json";
    // A first value is saved before any child starts, so even a writer killed before its first
    // save leaves a number to read.
    PreferenceStore(file, fixture.platform().log()).setString("n", "0");
    // The writer runs longer each round, 3 ms, then 7, up to 19, so the kills land at different
    // moments.
    for (int round = 0; round < 5; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                PreferenceStore store(file, fixture.platform().log());
                // Has no end of its own: the parent's SIGKILL stops it, with no chance to clean up
                // or finish a save.
                for (int i = 1;; ++i) store.setString("n", std::to_string(i));
            } catch (...) {
                ::_exit(1);   // never return into the test runner
            }
        }
        ::usleep(3000 + 4000 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        PreferenceStore after(file, fixture.platform().log());
        std::string value = after.getString("n", "missing");
        // The fallback shows up if the key or the whole file was lost, while the digits check
        // below catches a mangled value.
        EXPECT_NE(value, "missing") << "round " << round;
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos) << value;
    }
    EXPECT_FALSE(fixture.platform().log().contains("damaged"));
}

TEST(PreferenceStore, AValueThatIsNotUtf8IsRefusedAndNothingIsWritten) {
    test::TestPlatform fixture;
    PreferenceStore& store = fixture.platform().preferences();
    store.setString("a", "mamá");
    EXPECT_THROW(store.setString("a", "ma\xff"), std::invalid_argument);
    // The key is held to the same rule as the value: 0xc3 opens a two-byte character that never
    // ends.
    EXPECT_THROW(store.setString("b\xc3", "x"), std::invalid_argument);
    EXPECT_EQ(PreferenceStore(store.file(), fixture.platform().log()).getString("a"), "mamá");
}
