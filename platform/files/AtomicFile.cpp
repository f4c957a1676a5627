/*
 * Writes a complete, flushed temporary beside the target and then renames it into place. Both
 * steps need the same folder, since a rename cannot cross file systems. Each failure becomes an
 * exception carrying the system's reason, and a temporary that was created is unlinked on the way
 * out.
 */
#include "platform/files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace perico {

namespace {

// Reads errno, so it must be called before another system call can overwrite it.
std::runtime_error failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// Named by process and count, so that a forked child or a crashed run never
// hands the next writer a name that is taken.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    // Atomic, so threads writing at the same moment draw different numbers.
    static std::atomic<unsigned long> count{0};
    return target.parent_path() / (std::string(AtomicFile::temporaryPrefix) + target.filename().string() +
                                   "-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

// A temporary left by a killed writer of the same process number is skipped.
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    constexpr int attempts = 64;
    for (int i = 0; i < attempts; ++i) {
        temporary = temporaryBeside(target);
        // O_EXCL makes an existing name fail with EEXIST instead of opening someone else's file;
        // only that error leads to another try.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void writeAll(int fd, const std::byte* data, std::size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        // A write may take fewer bytes than asked: if 4 of 10 go out, the loop continues with the
        // other 6.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw failure("cannot write", path);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

void AtomicFile::write(const std::filesystem::path& target, std::span<const std::byte> bytes) {
    std::filesystem::path temporary;
    int fd = createTemporary(target, temporary);
    if (fd < 0) throw failure("cannot create", temporary);
    try {
        writeAll(fd, bytes.data(), bytes.size(), temporary);
        // Flushed before the rename, so the target's name does not come to point at data that is
        // not yet on disk.
        if (::fsync(fd) != 0) throw failure("cannot flush", temporary);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // Built before the unlink, which could change errno.
        auto error = failure("cannot replace", target);
        ::unlink(temporary.c_str());
        throw error;
    }
}

void AtomicFile::write(const std::filesystem::path& target, std::string_view text) {
    write(target, std::as_bytes(std::span(text.data(), text.size())));
}

} // namespace perico
