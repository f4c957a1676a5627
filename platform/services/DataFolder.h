#pragma once

#include <filesystem>

namespace perico {

// The app's persistent data folder: $XDG_DATA_HOME/perico (or ~/.local/share/perico),
// or the folder given with --data-dir. Created on first use.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root = {});

    const std::filesystem::path& path() const { return root_; }

    static std::filesystem::path defaultRoot();

private:
    std::filesystem::path root_;
};

} // namespace perico
