/*
 * Tests the copy of the data folder as bytes and on disk. DataFolderCopy::make packs a folder,
 * check turns the bytes into contents or throws an ArchiveError with a fault, and restore takes
 * those checked contents and sets the replaced data aside as another copy. The tests build folders
 * with known files, damage or forge archives, and compare what comes out. The last one goes
 * through two platforms to show that restored records can still be read.
 */
#include "platform/services/DataFolderCopy.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "platform/files/FileSystem.h"
#include "platform/files/TarArchive.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace fs = std::filesystem;
using perico::ArchiveError;
using perico::ArchiveFault;
using perico::DataFolderCopy;
using perico::TarArchive;

namespace {

// A platform on a data folder that keeps its log to the file.
perico::PlatformOptions quietIn(const std::filesystem::path& folder) {
    perico::PlatformOptions options;
    options.dataDir = folder;
    options.echoLog = false;
    return options;
}

// Opens in binary so that zero bytes and line ends arrive unchanged, and replaces a file that is
// already there, which the restore test uses to change the preferences.
void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Keys are relative paths with forward slashes, the form used in `carried`, so the two can be
// compared on any system.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            auto bytes = *perico::FileSystem::readBytes(entry.path());
            files[entry.path().lexically_relative(folder).generic_string()] =
                std::string(bytes.begin(), bytes.end());
        }
    return files;
}

// A small data folder: records in folders, the preferences, a recording, and what stays behind.
struct DataFolder {
    perico::test::TemporaryFolder folder;
    DataFolder() {
        // The length is given because the text begins with a zero byte: 1 + 1 + 6 makes 8. Without
        // it the string would come out empty.
        put(folder.path() / "646174617064/0A1B", std::string("\0\1record", 8));
        put(folder.path() / "646174617064/53796C6C61626C6573/FF00", "RIFF voice");
        put(folder.path() / "preferences.json", R"({"PosicionMenuPadres":"5"})");
        put(folder.path() / "device-identity", "Tablet_SM\n");
        put(folder.path() / "perico.log", "this device's log");
        put(folder.path() / "preferences.json.lock", "");
        put(folder.path() / ".tmp-123-preferences.json", "half written");
        put(folder.path() / "copias-anteriores/antes.perico", "an older copy");
    }
    const fs::path& path() const { return folder.path(); }
};

// What a copy of DataFolder must hold, which is its files less the log, the lock, the temporary
// and the older copy. A file added to DataFolder that should travel has to be added here too.
const std::map<std::string, std::string> carried = {
    {"646174617064/0A1B", std::string("\0\1record", 8)},
    {"646174617064/53796C6C61626C6573/FF00", "RIFF voice"},
    {"device-identity", "Tablet_SM\n"},
    {"preferences.json", R"({"PosicionMenuPadres":"5"})"},
};

// If the bytes are accepted the failure is already recorded, so the value returned afterwards
// cannot let a case that expects Foreign pass.
ArchiveFault faultOf(std::span<const std::uint8_t> copy) {
    try {
        DataFolderCopy::check(copy);
    } catch (const ArchiveError& error) {
        return error.fault;
    }
    ADD_FAILURE() << "accepted";
    return ArchiveFault::Foreign;
}

// An archive of one file whose header is then given `path` and `type` as a hostile writer would.
std::vector<std::uint8_t> forged(const std::string& path, char type) {
    // The writer itself refuses a path that leads outside, so a valid archive is made first and
    // its header patched.
    std::vector<std::uint8_t> archive = TarArchive::write({{"placeholder", {'x'}}});
    // The name field is the first 100 bytes. It is cleared so that a path shorter than
    // "placeholder" leaves no tail of it behind.
    std::fill(archive.begin(), archive.begin() + 100, 0);
    std::copy(path.begin(), path.end(), archive.begin());
    // The tar type flag: '0' is a plain file, '1' a hard link, '2' a symbolic link and '5' a
    // folder.
    archive[156] = static_cast<std::uint8_t>(type);
    // Tar sums the 512 header bytes with the checksum's own eight counted as spaces. It has to be
    // right here, or the archive could be refused for its sum before its path or type is looked
    // at.
    unsigned sum = 0;
    for (std::size_t i = 0; i < 512; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : archive[i];
    // Writes six octal digits and a zero into bytes 148 to 154, and the next line sets 155. Six
    // digits are enough, as 512 bytes of 255 add up to 377000 in octal.
    std::snprintf(reinterpret_cast<char*>(archive.data() + 148), 8, "%06o", sum);
    archive[155] = ' ';
    return archive;
}

} // namespace

TEST(DataFolderCopy, ACopyCarriesTheRecordsPreferencesAndRecordingsAndNotTheLogLockOrTemporaries) {
    DataFolder data;
    DataFolderCopy::Contents contents =
        DataFolderCopy::check(DataFolderCopy::make(data.path(), {"1.2.3", "hoy"}));
    std::map<std::string, std::string> files;
    for (const auto& file : contents.files)
        files[file.path] = std::string(file.bytes.begin(), file.bytes.end());
    EXPECT_EQ(files, carried);
    EXPECT_EQ(contents.stamp.version, "1.2.3");
    EXPECT_EQ(contents.stamp.createdAt, "hoy");
}

TEST(DataFolderCopy, EveryOneByteChangeAndEveryCutIsRefused) {
    DataFolder data;
    const std::vector<std::uint8_t> copy = DataFolderCopy::make(data.path(), {"1.2.3", "hoy"});
    // Flips the lowest bit of one byte at a time, padding and end blocks included, so no byte of
    // the copy may go unchecked.
    for (std::size_t at = 0; at < copy.size(); ++at) {
        std::vector<std::uint8_t> damaged = copy;
        damaged[at] ^= 0x01;
        EXPECT_THROW(DataFolderCopy::check(damaged), ArchiveError) << "byte " << at;
    }
    // Cuts are sampled every 97 bytes, beginning with an empty file. As 97 does not divide 512,
    // they fall at shifting places within the blocks.
    for (std::size_t size = 0; size < copy.size(); size += 97)
        EXPECT_THROW(DataFolderCopy::check(std::span(copy).first(size)), ArchiveError) << "cut at " << size;
    // Even the loss of the last block alone must be noticed, and reported as a cut and not as
    // damage.
    EXPECT_EQ(faultOf(std::span(copy).first(copy.size() - 512)), ArchiveFault::Truncated);
    std::vector<std::uint8_t> longer = copy;
    longer.insert(longer.end(), 512, 'x');
    EXPECT_EQ(faultOf(longer), ArchiveFault::Damaged);
}

TEST(DataFolderCopy, ForeignFilesAndPathsLeadingOutsideAreRefused) {
    struct Case {
        std::string what;
        std::vector<std::uint8_t> file;
        ArchiveFault fault;
    };
    auto text = [](const std::string& t) { return std::vector<std::uint8_t>(t.begin(), t.end()); };
    // The forged archives are no data folder copies either, yet they must give Unsafe and not
    // Foreign, so paths and types have to be judged before the question of whose archive it is.
    const std::vector<Case> cases = {
        {"empty", {}, ArchiveFault::Foreign},
        {"a picture", text(std::string(1024, '\x89')), ArchiveFault::Foreign},
        {"another archive", TarArchive::write({{"notes.txt", text("hello")}}), ArchiveFault::Foreign},
        {"absolute", forged("/etc/passwd", '0'), ArchiveFault::Unsafe},
        {"parent", forged("data/../../escape", '0'), ArchiveFault::Unsafe},
        {"dot part", forged("data/./x", '0'), ArchiveFault::Unsafe},
        {"symbolic link", forged("data/link", '2'), ArchiveFault::Unsafe},
        {"hard link", forged("data/link", '1'), ArchiveFault::Unsafe},
        {"folder", forged("data/folder", '5'), ArchiveFault::Unsafe},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultOf(c.file), c.fault) << c.what;
    EXPECT_THROW(TarArchive::write({{"../x", {}}}), std::invalid_argument);
}

TEST(DataFolderCopy, RestoringKeepsWhatWasThereAsideThenReplacesItWhole) {
    DataFolder source;
    const std::vector<std::uint8_t> copy = DataFolderCopy::make(source.path(), {"1.2.3", "hoy"});
    DataFolder target;
    // Differs from the source's 5, so the check after restoring shows whether the preferences were
    // really replaced.
    put(target.path() / "preferences.json", R"({"PosicionMenuPadres":"1"})");
    put(target.path() / "646174617064/only-here", "a record the copy does not have");
    // Taken before the restore, which changes the folder, to have a count to hold the kept copy
    // against.
    const auto before = DataFolderCopy::make(target.path(), {"", ""});
    // Lies in the folder that copies leave out, so a kept copy never ends up inside a later one.
    const fs::path aside = target.path() / "copias-anteriores/antes-de-recuperar.perico";

    DataFolderCopy::restore(target.path(), DataFolderCopy::check(copy), aside, {"1.2.3", "ahora"});

    std::map<std::string, std::string> after = filesIn(target.path());
    for (const auto& [path, bytes] : carried)
        EXPECT_EQ(after[path], bytes) << path;
    EXPECT_FALSE(after.count("646174617064/only-here"));
    EXPECT_EQ(after["perico.log"], "this device's log") << "the log stays the device's own";
    EXPECT_EQ(after["copias-anteriores/antes.perico"], "an older copy");
    // The kept copy holds what was replaced, and restores like any other.
    auto kept = DataFolderCopy::check(*perico::FileSystem::readBytes(aside));
    // Five files on both sides: the four in `carried` and only-here.
    EXPECT_EQ(kept.files.size(), DataFolderCopy::check(before).files.size());
    EXPECT_EQ(kept.stamp.createdAt, "ahora");
}

TEST(DataFolderCopy, ALinkInTheFolderIsNotFollowed) {
    DataFolder data;
    perico::test::TemporaryFolder outside;
    put(outside.path() / "secret", "not the family's");
    fs::create_symlink(outside.path() / "secret", data.path() / "link");
    fs::create_directory_symlink(outside.path(), data.path() / "folder-link");
    DataFolderCopy::Contents contents =
        DataFolderCopy::check(DataFolderCopy::make(data.path(), {"1", "hoy"}));
    // One test covers both links, since a file reached through the second would have folder-link
    // in its path.
    for (const auto& file : contents.files)
        EXPECT_EQ(file.path.find("link"), std::string::npos) << file.path;
}

// The copy carries the folder's kept device identity, so the records it holds
// read on another computer, whose own folder had an identity of its own.
TEST(DataFolderCopy, RestoredOnAnotherDeviceItsRecordsReadUnderTheIdentityTheyCameWith) {
    perico::test::TemporaryFolder first, second;
    std::vector<std::uint8_t> copy;
    {
        perico::Platform platform(quietIn(first.path()));
        // The inner block ends the first platform and its scope before the second begins, so the
        // later calls work on the second folder.
        perico::PlatformScope scope(platform);
        SaveOpenPlayerData::SetInt("AyudaWelcome", 4);
        copy = DataFolderCopy::make(first.path(), {"1", "hoy"});
    }
    // Written before the second platform starts, so that it runs under an identity other than the
    // one in the copy.
    put(second.path() / "device-identity", "perico-otro_equipo\n");
    perico::Platform platform(quietIn(second.path()));
    perico::PlatformScope scope(platform);
    // Shows that the second folder has no such value, so the 4 read at the end must come from the
    // copy.
    EXPECT_EQ(SaveOpenPlayerData::GetInt("AyudaWelcome"), 0);
    DataFolderCopy::restore(second.path(), DataFolderCopy::check(copy),
                            second.path() / "copias-anteriores/a.perico", {"1", "ahora"});
    // The platform was started on the files that restore has just replaced, so it is told of the
    // change before the next read.
    platform.dataFolderReplaced();
    EXPECT_EQ(SaveOpenPlayerData::GetInt("AyudaWelcome"), 4);
}
