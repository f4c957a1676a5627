/*
 * Damages the stored device identity in a temporary data folder and checks what a fresh Platform
 * over that folder makes of it. storeProgress runs a first Platform to its end, which leaves the
 * identity file, its copy and three stored values on disk. The tests then alter the files and open
 * another Platform, whose log, files and reads show whether the old identity is back.
 * SaveOpenPlayerData works on the Platform that a PlatformScope has made current, so each use of
 * it here sits inside a scope.
 */
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "tests/support/AppRun.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace perico;
namespace fs = std::filesystem;
using SO = SaveOpenPlayerData;

namespace {

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make the end-of-stream iterator, so the file is read whole, null bytes
    // included. A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void overwrite(const fs::path& file, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and
    // the file closed before a Platform opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A platform over `folder` with the identity kept there, as the app and perico-store start.
PlatformOptions keptIdentity(const fs::path& folder) {
    PlatformOptions options;
    options.dataDir = folder;
    options.echoLog = false;
    return options;
}

const std::string recordingKey = "Syllables/ma.data";

// A record, an encrypted value and a recording, as a child's progress leaves them.
void storeProgress(const fs::path& folder) {
    Platform platform(keptIdentity(folder));
    // Declared after the platform, so it is destroyed before it and never outlives what it refers
    // to.
    PlatformScope scope(platform);
    SO::SetInt("ProgressMaListen", 100);
    SO::SetEncryptedString("SavedCoins", "7");
    // GetFilePath also makes the folder for the key; without it the stream would not open and
    // nothing would be written.
    std::ofstream(SO::GetFilePath(recordingKey), std::ios::binary) << "RIFF";
}

// Reads the three back; empty when all are there.
std::string missingProgress(Platform& platform) {
    PlatformScope scope(platform);
    std::string missing;
    // An int that is not found reads as 0 and the coins as the default given. Under another
    // identity all three checks would therefore report a loss.
    if (SO::GetInt("ProgressMaListen") != 100) missing += " progress";
    if (SO::GetDecryptedString("SavedCoins", "0") != "7") missing += " coins";
    if (!fs::exists(SO::GetFilePath(recordingKey))) missing += " recording";
    return missing;
}

std::size_t storedFiles(const fs::path& folder) {
    std::size_t count = 0;
    // The folder name is "datapd" in hexadecimal digits. The iterator throws when the folder is
    // missing, so something must have been stored first.
    for (const auto& entry : fs::recursive_directory_iterator(folder / "646174617064"))
        count += entry.is_regular_file();
    return count;
}

std::string flippedBit(std::string text, std::size_t at, int bit) {
    // Exclusive-or with a single set bit changes that bit alone: bit 0 turns 'a' (0x61) into 0x60.
    // The position must lie inside the text; the caller's string stays as it was, since the text
    // is a copy.
    text[at] = static_cast<char>(text[at] ^ (1 << bit));
    return text;
}

} // namespace

TEST(DeviceIdentity, DamagedSevenWaysItIsRestoredFromItsCopyAndEveryValueReads) {
    struct Damage {
        const char* what;
        std::function<void(const fs::path& file, const std::string& whole)> apply;
    };
    // Each damage gets the bytes the file held before, so the cuts follow its real length. The
    // replaced first two bytes and the flipped bit leave the length unchanged, so size alone
    // cannot reveal them.
    const Damage damages[] = {
        {"emptied", [](const fs::path& f, const std::string&) { overwrite(f, ""); }},
        {"cut inside its name",
         [](const fs::path& f, const std::string& w) { overwrite(f, w.substr(0, 10)); }},
        {"cut inside its checksum",
         [](const fs::path& f, const std::string& w) { overwrite(f, w.substr(0, w.size() - 5)); }},
        {"garbage",
         [](const fs::path& f, const std::string&) { overwrite(f, "\x89PNG\r\n\x1a\n\x00\x01zz_qq"); }},
        {"not UTF-8",
         [](const fs::path& f, const std::string& w) { overwrite(f, "\xff\xfe" + w.substr(2)); }},
        {"one bit flipped",
         [](const fs::path& f, const std::string& w) { overwrite(f, flippedBit(w, 9, 0)); }},
        {"removed", [](const fs::path& f, const std::string&) { fs::remove(f); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A new folder for each damage, so that no restored file or copy carries over to the next
        // case.
        test::TemporaryFolder folder;
        storeProgress(folder.path());
        const fs::path file = folder.path() / Device::fileName;
        const std::string whole = contentsOf(file);
        damage.apply(file, whole);

        Platform platform(keptIdentity(folder.path()));
        EXPECT_EQ(missingProgress(platform), "");
        EXPECT_TRUE(platform.log().contains("restored from its copy"));
        EXPECT_EQ(contentsOf(file), whole) << "the damaged file is made whole again";
    }
}

TEST(DeviceIdentity, WithNoWholeCopyNothingIsOverwrittenAndTheParentsAreTold) {
    test::TemporaryFolder folder;
    storeProgress(folder.path());
    const fs::path file = folder.path() / Device::fileName;
    const std::string whole = contentsOf(file);
    overwrite(file, "");
    // With the copy unusable as well, there is nothing left to restore from.
    overwrite(folder.path() / Device::copyName, "garbage");
    // Counted before the next run, so that the one file added later can only be the record of
    // "Otra".
    const std::size_t files = storedFiles(folder.path());

    {
        Platform platform(keptIdentity(folder.path()));
        EXPECT_TRUE(platform.log().contains("has no whole copy"));
        PlatformScope scope(platform);
        SO::SetInt("Otra", 1); // this run goes on under another identity
    }
    EXPECT_EQ(contentsOf(file), "") << "the damaged identity is left for a person to restore";
    EXPECT_EQ(contentsOf(folder.path() / Device::copyName), "garbage");
    EXPECT_EQ(storedFiles(folder.path()), files + 1) << "the old records stay where they are";
    EXPECT_NE(contentsOf(folder.path() / Platform::logFileName).find("has no whole copy"), std::string::npos);

    // perico-store is looked for beside the program that PERICO_BINARY names. It runs as a process
    // of its own while both identity files are still damaged.
    auto tool = test::AppRun::run(fs::path(PERICO_BINARY).parent_path() / "perico-store",
                                  {"--data-dir", folder.path().string(), "get", "int", "ProgressMaListen"});
    EXPECT_NE(tool.errors.find("has no whole copy"), std::string::npos)
        << "perico-store says so too: " << tool.errors;

    // Only the main file is put back. The copy still holds garbage, so a whole main file is enough
    // on its own.
    overwrite(file, whole); // restored from a backup
    Platform restored(keptIdentity(folder.path()));
    EXPECT_EQ(missingProgress(restored), "");
}

TEST(DeviceIdentity, AFileOfTheOlderLayoutReadsAsBeforeAndGainsItsChecksumAndCopy) {
    test::TemporaryFolder folder;
    overwrite(folder.path() / Device::fileName, "Casa_PC\n");
    {
        Platform platform(keptIdentity(folder.path()));
        EXPECT_EQ(platform.device().identity(), "Casa_PC");
        // A file without a checksum line is not taken for a damaged one, so nothing about the
        // identity is logged.
        EXPECT_FALSE(platform.log().contains("device identity"));
    }
    // Stores the three values under the identity read from the older file, which by now has its
    // checksum line.
    storeProgress(folder.path());
    std::string upgraded = contentsOf(folder.path() / Device::fileName);
    EXPECT_TRUE(upgraded.starts_with("Casa_PC\ncheck ")) << "an older program still reads its first line";
    EXPECT_EQ(contentsOf(folder.path() / Device::copyName), upgraded);
    PlatformOptions given = keptIdentity(folder.path());
    // Here the identity is handed over as an option instead of being taken from the file, yet the
    // values must still read.
    given.deviceIdentity = "Casa_PC";
    Platform platform(given);
    EXPECT_EQ(missingProgress(platform), "") << "the values are bound to the same identity text";
}
