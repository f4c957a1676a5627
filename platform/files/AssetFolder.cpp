/*
 * Chooses each asset folder in a fixed order: the environment variable, then the installed share
 * folder, then the path set at build time. The installed folder is looked up once and kept, while
 * the variables are read again on each call.
 */
#include "platform/files/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace perico {

namespace {

std::filesystem::path fromEnvironment(const char* name, const std::filesystem::path& fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::filesystem::path(value) : fallback;
}

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    // An empty path makes installedBeside answer empty too, which leads to the build-time folders.
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// Looked up once: the executable does not move while it runs.
const std::filesystem::path& installed() {
    static const std::filesystem::path folder = AssetFolder::installedBeside(executableFolder());
    return folder;
}

} // namespace

std::filesystem::path AssetFolder::installedBeside(const std::filesystem::path& bin) {
    if (bin.empty()) return {};
    // For /usr/bin this gives /usr/share/perico.
    std::filesystem::path share = (bin / ".." / "share" / "perico").lexically_normal();
    std::error_code error;
    // The content folder has to be there as well; an error while looking counts as not installed.
    return std::filesystem::is_directory(share / "content", error) ? share : std::filesystem::path();
}

std::filesystem::path AssetFolder::source() {
    const std::filesystem::path& share = installed();
    return fromEnvironment("PERICO_ASSETS",
                           share.empty() ? std::filesystem::path(PERICO_SOURCE_DIR) / "Assets" : share);
}

std::filesystem::path AssetFolder::generated() {
    const std::filesystem::path& share = installed();
    return fromEnvironment("PERICO_GENERATED_ASSETS",
                           share.empty() ? std::filesystem::path(PERICO_BUILD_DIR) / "assets" : share);
}

} // namespace perico
