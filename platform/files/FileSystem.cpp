/*
 * Wraps the standard file functions and POSIX reads so that a missing path becomes a plain result
 * and other failures become exceptions. The operations use the forms that report an error code,
 * let isAbsence sort out what only means "not there", and hand the rest to fail. The two queries,
 * exists and isFile, do not throw on a file system error but answer false.
 */
#include "platform/files/FileSystem.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace perico {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& path, std::error_code error) {
    throw fs::filesystem_error(what, path, error);
}

[[noreturn]] void failWithErrno(const char* what, const fs::path& path) {
    // Code 0 would read as success, so a missing errno becomes a general I/O error.
    fail(what, path, std::error_code(errno ? errno : EIO, std::generic_category()));
}

bool isAbsence(std::error_code error) {
    // "Not a directory" means that a part of the path is a file, so nothing can exist below it.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

bool isTemporary(const fs::path& entry) {
    return entry.filename().string().starts_with(AtomicFile::temporaryPrefix);
}

} // namespace

bool FileSystem::exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileSystem::isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileSystem::deleteFile(const fs::path& path) {
    std::error_code error;
    // Does not follow links: a link to a folder is deleted as a link and the folder stays.
    fs::file_status status = fs::symlink_status(path, error);
    if (error) {
        if (isAbsence(error)) return false;
        fail("cannot look at", path, error);
    }
    // Needed because fs::remove would also delete an empty folder.
    if (fs::is_directory(status))
        fail("cannot delete a folder as a file", path, std::make_error_code(std::errc::is_a_directory));
    bool removed = fs::remove(path, error);
    // A file that vanishes after the look above is no failure; the result is then false.
    if (error && !isAbsence(error)) fail("cannot delete", path, error);
    return removed;
}

bool FileSystem::deleteTree(const fs::path& path) {
    std::error_code error;
    auto removed = fs::remove_all(path, error);
    if (error && !isAbsence(error)) fail("cannot delete the folder", path, error);
    // remove_all marks an error with -1, the largest value of its unsigned type, which must not
    // pass for a count.
    return removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

void FileSystem::createFolders(const fs::path& path) {
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(path, error);
    if (error) fail("cannot create the folder", path, error);
}

void FileSystem::copyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) fail("cannot copy", from, error);
}

void FileSystem::move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    // Only a move between file systems goes on to copying; other reasons would not be cured by it.
    if (error != std::errc::cross_device_link) fail("cannot move", from, error);
    // The copy comes first: if it fails it throws, and the source is still there.
    copyFile(from, to);
    deleteFile(from);
}

std::vector<fs::path> FileSystem::list(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    fs::directory_iterator walk(folder, error);
    if (error) {
        if (isAbsence(error)) return entries;
        fail("cannot list the folder", folder, error);
    }
    for (fs::directory_iterator end; walk != end;) {
        if (!isTemporary(walk->path())) entries.push_back(walk->path());
        walk.increment(error);
        if (error) fail("cannot list the folder", folder, error);
    }
    // The system returns entries in no particular order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::optional<std::vector<std::uint8_t>> FileSystem::readBytes(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        failWithErrno("cannot open", path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        // Reads until 0 marks the end, without asking for the size first. A 20000-byte file
        // typically arrives as 16384, then 3616, then 0.
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Kept aside because close may change errno.
            int reason = errno;
            ::close(fd);
            errno = reason;
            failWithErrno("cannot read", path);
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    return bytes;
}

} // namespace perico
