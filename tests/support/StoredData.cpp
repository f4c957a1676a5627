/*
 * Opens a given data folder as the current platform, with the log's echo off; the scope is
 * declared after the platform and so is released before it.
 */
#include "tests/support/StoredData.h"

namespace perico::test {

namespace {
PlatformOptions optionsFor(const std::filesystem::path& dataDir, const std::string& identity) {
    PlatformOptions options;
    options.dataDir = dataDir;
    options.deviceIdentity = identity;
    options.echoLog = false;
    return options;
}
} // namespace

StoredData::StoredData(const std::filesystem::path& dataDir, const std::string& deviceIdentity)
    : platform_(optionsFor(dataDir, deviceIdentity)), scope_(platform_) {}

} // namespace perico::test
