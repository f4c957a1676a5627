#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace perico {

// The few file operations the app needs. "Absent" is an answer, not a failure:
// deleting or reading something that is not there says so in the result. Real
// failures (no permission, no space, a file where a folder should be) throw
// std::filesystem::filesystem_error, which carries the path and the system's reason.
class FileSystem {
  public:
    static bool exists(const std::filesystem::path& path);
    static bool isFile(const std::filesystem::path& path);

    // True when a file was removed, false when there was none.
    static bool deleteFile(const std::filesystem::path& path);
    // True when a folder was removed with everything in it, false when there was none.
    static bool deleteTree(const std::filesystem::path& path);
    // Creates the folder and every missing level above it.
    static void createFolders(const std::filesystem::path& path);
    // Replaces the target when it exists.
    static void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Replaces the target; works across file systems by copying.
    static void move(const std::filesystem::path& from, const std::filesystem::path& to);
    // The entries of a folder, sorted by name, without the temporaries of AtomicFile;
    // empty when the folder does not exist.
    static std::vector<std::filesystem::path> list(const std::filesystem::path& folder);
    // The whole file, or nothing when there is no file at the path.
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path);
};

} // namespace perico
