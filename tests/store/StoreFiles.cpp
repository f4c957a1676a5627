/*
 * Lets store tests read and replace whole files, and makes file writes fail past 16 bytes for as
 * long as a FullDisk object lives. The limit covers the whole process, so other files written
 * meanwhile are held to it too.
 */
#include "tests/store/StoreFiles.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace perico::test {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

FullDisk::FullDisk() {
    // Past the limit, write() fails with EFBIG instead of the process getting SIGXFSZ.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit tiny = previous_;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
    // privileges.
    tiny.rlim_cur = 16;
    if (setrlimit(RLIMIT_FSIZE, &tiny) != 0) throw std::runtime_error("cannot limit the file size");
}

FullDisk::~FullDisk() {
    // The limit goes back first, so the signal is still ignored while the limit is in force.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

} // namespace perico::test
