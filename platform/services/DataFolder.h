#pragma once

#include <filesystem>

namespace perico {

// The app's persistent data folder: $XDG_DATA_HOME/perico (or ~/.local/share/perico),
// or the folder given with --data-dir. Created on first use. Inside it, the app may
// keep the values of one person (a child) in a folder of their own laid out as the
// data folder is; which one is in use the app chooses. Until it does, it is the
// data folder itself.
class DataFolder {
  public:
    // The platform's log, kept in the data folder of each device.
    static constexpr const char* logFileName = "perico.log";

    explicit DataFolder(std::filesystem::path root = {});

    const std::filesystem::path& path() const { return root_; }
    const std::filesystem::path& personPath() const { return person_.empty() ? root_ : person_; }
    // A folder inside the data folder, or the data folder itself; created on use.
    void setPersonPath(std::filesystem::path folder) { person_ = std::move(folder); }

    static std::filesystem::path defaultRoot();

  private:
    std::filesystem::path root_;
    std::filesystem::path person_;
};

} // namespace perico
