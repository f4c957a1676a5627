#pragma once

#include <sys/resource.h>

namespace perico::test {

// While it lives, no file of this process may grow past `bytes`: a write beyond
// fails with EFBIG, the way a full disk fails it.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

} // namespace perico::test
