#pragma once

#include <cstdint>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

namespace perico::test {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// While it lives, no file of this process may grow past a few bytes, so every
// write of a record fails the way a full disk fails it.
class FullDisk {
  public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace perico::test
