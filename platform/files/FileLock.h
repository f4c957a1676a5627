#pragma once

#include <filesystem>

namespace perico {

// An advisory lock held on a lock file for the lifetime of this object. Two
// processes writing the same folder (the app and perico-store) take it around a
// read-change-write, so neither writes over what the other has just written.
class FileLock {
  public:
    // Waits for the lock; throws std::runtime_error when the lock file cannot be opened.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_ = -1;
};

} // namespace perico
