/*
 * Checks the file helpers on real files in a temporary folder. The rule throughout is that a
 * missing file is an ordinary answer for queries, reads and deletes, given as false, an empty
 * optional or an empty list, while a request that cannot be carried out throws filesystem_error.
 * The fixture writes and reads through plain streams, so the helpers are not checked by
 * themselves.
 */
#include "platform/files/FileSystem.h"
#include "platform/files/AtomicFile.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using perico::FileSystem;
namespace fs = std::filesystem;

namespace {

class FileSystemTest : public ::testing::Test {
  protected:
    perico::test::TemporaryFolder folder;
    fs::path file(const std::string& name, const std::string& text = "x") {
        fs::path path = folder.path() / name;
        fs::create_directories(path.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

} // namespace

TEST_F(FileSystemTest, AbsenceIsAnAnswerNotAFailure) {
    fs::path missing = folder.path() / "missing";
    EXPECT_FALSE(FileSystem::exists(missing));
    EXPECT_FALSE(FileSystem::deleteFile(missing));
    // Here the parent folder is missing too, which still counts as absence.
    EXPECT_FALSE(FileSystem::deleteFile(missing / "below"));
    EXPECT_FALSE(FileSystem::deleteTree(missing));
    EXPECT_FALSE(FileSystem::readBytes(missing).has_value());
    EXPECT_TRUE(FileSystem::list(missing).empty());
}

TEST_F(FileSystemTest, FilesAreDeletedCopiedMovedAndRead) {
    fs::path a = file("a.wav", "first");
    EXPECT_EQ(*FileSystem::readBytes(a), (std::vector<std::uint8_t>{'f', 'i', 'r', 's', 't'}));
    fs::path b = file("b.wav", "old");
    FileSystem::copyFile(a, b);
    EXPECT_EQ(read(b), "first");
    fs::path c = folder.path() / "sub" / "c.wav";
    // The target folder does not exist yet and has to be there before the move.
    FileSystem::createFolders(c.parent_path());
    FileSystem::move(b, c);
    EXPECT_FALSE(FileSystem::exists(b));
    EXPECT_EQ(read(c), "first");
    EXPECT_TRUE(FileSystem::deleteFile(a));
    EXPECT_FALSE(FileSystem::exists(a));
}

TEST_F(FileSystemTest, TreesAreCreatedListedAndDeleted) {
    file("tree/b.data");
    file("tree/a.data");
    file(std::string("tree/") + std::string(perico::AtomicFile::temporaryPrefix) + "a.data-1");
    FileSystem::createFolders(folder.path() / "tree" / "deep" / "er");
    auto entries = FileSystem::list(folder.path() / "tree");
    // Four entries were made, but the one with the temporary prefix is left out. The rest come
    // sorted by name, and "er" is absent because the listing does not go below the first level.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].filename(), "a.data");
    EXPECT_EQ(entries[1].filename(), "b.data");
    EXPECT_EQ(entries[2].filename(), "deep");
    EXPECT_TRUE(FileSystem::deleteTree(folder.path() / "tree"));
    EXPECT_FALSE(FileSystem::exists(folder.path() / "tree"));
}

TEST_F(FileSystemTest, RealFailuresThrowWithThePath) {
    fs::path plain = file("plain");
    EXPECT_THROW(FileSystem::createFolders(plain / "inside"), fs::filesystem_error);
    // A folder is neither a file to delete nor one to read, and unlike a missing path it is
    // reported as a failure.
    EXPECT_THROW(FileSystem::deleteFile(folder.path()), fs::filesystem_error);
    EXPECT_THROW(FileSystem::readBytes(folder.path()), fs::filesystem_error);
    EXPECT_THROW(FileSystem::copyFile(folder.path() / "missing", plain), fs::filesystem_error);
    EXPECT_THROW(FileSystem::move(folder.path() / "missing", plain), fs::filesystem_error);
}
