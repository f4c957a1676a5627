#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace perico {

// Why an archive was refused: cut short, a byte changed, not an archive of ours
// at all, an entry that would land outside the folder it is read into, or (for
// the formats kept in one) a newer format than this program reads.
enum class ArchiveFault { Truncated, Damaged, Foreign, Unsafe, Newer };

struct ArchiveError : std::runtime_error {
    ArchiveError(ArchiveFault why, const std::string& what) : std::runtime_error(what), fault(why) {}
    ArchiveFault fault;
};

// A plain ustar archive of regular files, written and read whole in memory. The
// reader takes outside input: it checks every header's checksum, wants the zero
// padding and the end blocks intact, and refuses links, folders, devices,
// absolute paths, "." and ".." parts and repeated names, so that each entry it
// returns is a file path that stays inside whatever folder it is unpacked into.
class TarArchive {
  public:
    struct Entry {
        std::string path; // relative, parts joined by "/"
        std::vector<std::uint8_t> bytes;
    };

    // Throws std::invalid_argument for a path the format cannot hold or that the
    // reader would refuse.
    static std::vector<std::uint8_t> write(const std::vector<Entry>& entries);
    // Throws ArchiveError.
    static std::vector<Entry> read(std::span<const std::uint8_t> archive);

    // A relative path of plain parts: no empty, "." or ".." part, no "\", no control character.
    static bool isSafePath(const std::string& path);

    static constexpr std::size_t blockSize = 512;
};

} // namespace perico
