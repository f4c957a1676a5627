/*
 * Sets up a headless platform with a given seed over a temporary folder. The folder is declared
 * first and so destroyed last, after the platform that uses it.
 */
#include "tests/support/TestPlatform.h"

namespace perico::test {

namespace {
PlatformOptions optionsFor(const std::filesystem::path& dataDir, std::string identity, std::uint64_t seed) {
    PlatformOptions options;
    options.dataDir = dataDir;
    options.deviceIdentity = std::move(identity);
    options.seed = seed;
    options.headless = true;
    options.echoLog = false;
    return options;
}
} // namespace

TestPlatform::TestPlatform(std::string deviceIdentity, std::uint64_t seed)
    : platform_(optionsFor(folder_.path(), std::move(deviceIdentity), seed)), scope_(platform_) {}

} // namespace perico::test
