#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace perico {

// The user's own folders as the desktop names them (the XDG user directories):
// what `xdg-user-dir DOCUMENTS` answers, read from user-dirs.dirs in the config
// folder without running anything. A line there is
// XDG_DOCUMENTS_DIR="$HOME/Documentos" or an absolute path in quotes.
class UserFolders {
  public:
    // The documents folder; $HOME/Documents when none is set.
    static std::filesystem::path documents();

    // The value of `name` in the text of a user-dirs.dirs file, with $HOME put in.
    static std::optional<std::filesystem::path> named(const std::string& dirsFile, const std::string& name,
                                                      const std::filesystem::path& home);
};

} // namespace perico
