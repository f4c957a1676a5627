/*
 * Takes an exclusive flock on a file, creating it if needed, and holds it through the open
 * descriptor until destruction.
 */
#include "platform/files/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace perico {

FileLock::FileLock(const std::filesystem::path& file) {
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw std::runtime_error("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    // Blocks until the holder lets go; a signal that interrupts the wait just starts it again.
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // Saved before the close can change errno. The descriptor is closed by hand because a
        // constructor that throws gets no destructor call.
        std::string reason = std::strerror(errno);
        ::close(fd_);
        throw std::runtime_error("cannot lock " + file.string() + ": " + reason);
    }
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock.
    ::close(fd_);
}

} // namespace perico
