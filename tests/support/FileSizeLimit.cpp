#include "tests/support/FileSizeLimit.h"

#include <csignal>
#include <stdexcept>

namespace perico::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // Without this the process would get SIGXFSZ instead of a failed write().
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

} // namespace perico::test
