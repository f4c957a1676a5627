/*
 * Settles where the data folder is and creates it on construction: a given path wins, then
 * XDG_DATA_HOME, then HOME, then the current directory.
 */
#include "platform/services/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace perico {

DataFolder::DataFolder(std::filesystem::path root) : root_(root.empty() ? defaultRoot() : std::move(root)) {
    std::error_code error;
    std::filesystem::create_directories(root_, error);
    if (error)
        throw std::runtime_error("cannot create the data folder " + root_.string() + ": " + error.message());
}

std::filesystem::path DataFolder::defaultRoot() {
    // An empty variable counts as unset; otherwise it would give the relative path "perico".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "perico";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "perico";
    return std::filesystem::current_path() / "perico-data";
}

} // namespace perico
