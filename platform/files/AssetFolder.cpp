#include "platform/files/AssetFolder.h"

#include <cstdlib>

namespace perico {

namespace {
std::filesystem::path fromEnvironment(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : fallback;
}
} // namespace

std::filesystem::path AssetFolder::source() {
    return fromEnvironment("PERICO_ASSETS", std::filesystem::path(PERICO_SOURCE_DIR) / "Assets");
}

std::filesystem::path AssetFolder::generated() {
    return fromEnvironment("PERICO_GENERATED_ASSETS", std::filesystem::path(PERICO_BUILD_DIR) / "assets");
}

} // namespace perico
