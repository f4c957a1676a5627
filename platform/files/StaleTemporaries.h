#pragma once

#include <chrono>
#include <filesystem>

namespace perico {

// The temporaries that AtomicFile leaves when its writer is killed mid-write. A
// temporary is stale when the process named in it no longer runs, or when it has
// not changed for a minute (its process number may since have been reused); a
// live writer's temporary is neither, so it is never touched.
class StaleTemporaries {
  public:
    static constexpr std::chrono::seconds maximumAge{60};

    // Removes the stale temporaries directly in `folder`; returns how many.
    static int remove(const std::filesystem::path& folder);
    // The same, the first time this process opens `folder`.
    static void removeOnce(const std::filesystem::path& folder);
};

} // namespace perico
