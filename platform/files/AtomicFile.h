#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace perico {

// Replaces a file as a whole: the bytes go to a temporary file in the same folder,
// are flushed to disk, and the temporary is renamed over the target. A crash at any
// point leaves either the old file or the new one, never a mix.
class AtomicFile {
  public:
    // Throws std::runtime_error (with the path and the system's reason) on failure;
    // the previous file is then untouched.
    static void write(const std::filesystem::path& target, std::span<const std::byte> bytes);
    static void write(const std::filesystem::path& target, std::string_view text);

    // The temporary names this class uses start with this prefix, so that folder
    // walkers can skip half-written files.
    static constexpr std::string_view temporaryPrefix = ".tmp-";
};

} // namespace perico
