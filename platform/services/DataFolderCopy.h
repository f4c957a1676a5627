#pragma once

#include "platform/files/TarArchive.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace perico {

// A whole data folder as one file, to keep or to move to another device: a ustar
// archive of a manifest (the format, the program's version, the time it was made,
// the size and SHA-256 of every file), the files under "data/", and last the
// manifest's own SHA-256, so that no byte of it can change unseen. The device
// identity goes with the records, which are named after it. The log, the lock,
// the copies kept aside and half-written temporaries stay behind.
class DataFolderCopy {
  public:
    // Who made a copy and when, as that program wrote it.
    struct Stamp {
        std::string version;
        std::string createdAt;
    };
    struct Contents {
        Stamp stamp;
        std::vector<TarArchive::Entry> files; // paths relative to the data folder
    };

    static std::vector<std::uint8_t> make(const std::filesystem::path& folder, const Stamp& stamp);
    // The contents of a whole, sound copy; throws ArchiveError (a foreign file, a
    // newer format, a damaged or cut one, a path leading outside).
    static Contents check(std::span<const std::uint8_t> copy);
    // Replaces what the folder holds by `contents`, under the folder's write lock.
    // What it held is first written as a copy to `aside`, stamped `now`; the new files are
    // written beside the old ones before any old one goes, so a full disk changes
    // nothing. Throws std::runtime_error or std::filesystem::filesystem_error.
    static void restore(const std::filesystem::path& folder, const Contents& contents,
                        const std::filesystem::path& aside, const Stamp& now);

    // The folder of the data folder where restoring keeps what it replaced.
    static constexpr const char* asideFolder = "copias-anteriores";
    static constexpr const char* extension = ".perico";
    static constexpr int formatVersion = 1;
};

} // namespace perico
