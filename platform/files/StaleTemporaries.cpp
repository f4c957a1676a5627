/*
 * Deletes temporaries that AtomicFile writers left in a folder, judging each by its name, its age
 * and whether its writer still runs. It looks only at regular files directly in the folder, and an
 * entry it cannot examine stays. removeOnce sweeps a folder on the first request in this process;
 * remove sweeps on each call.
 */
#include "platform/files/StaleTemporaries.h"

#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <mutex>
#include <optional>
#include <set>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace perico {

namespace fs = std::filesystem;

namespace {

// The writer's process number: temporaries are named prefix + file + "-" + pid + "-" + count.
std::optional<pid_t> writerOf(const std::string& name) {
    // Searched from the end, since the file's own name may hold dashes: .tmp-my-save-812-3 gives
    // 812.
    std::size_t countDash = name.rfind('-');
    if (countDash == std::string::npos || countDash == 0) return std::nullopt;
    std::size_t pidDash = name.rfind('-', countDash - 1);
    if (pidDash == std::string::npos || pidDash < AtomicFile::temporaryPrefix.size()) return std::nullopt;
    pid_t pid = 0;
    const char* first = name.data() + pidDash + 1;
    const char* last = name.data() + countDash;
    auto [end, error] = std::from_chars(first, last, pid);
    // Zero and negative numbers must not get through, as kill takes them for groups of processes.
    if (error != std::errc() || end != last || pid <= 0) return std::nullopt;
    return pid;
}

bool runs(pid_t pid) {
    // Signal 0 only tests whether the process exists; EPERM means it does, under another user.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

bool stale(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    std::string name = entry.path().filename().string();
    if (!name.starts_with(AtomicFile::temporaryPrefix)) return false;
    auto changed = entry.last_write_time(error);
    if (error) return false;
    // Age comes first, so a process number since taken by another program cannot keep an old file
    // for good.
    if (fs::file_time_type::clock::now() - changed > StaleTemporaries::maximumAge) return true;
    auto writer = writerOf(name);
    return writer && !runs(*writer);
}

} // namespace

int StaleTemporaries::remove(const fs::path& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Separate from the walk's error, so that one failed deletion does not end the loop.
        std::error_code gone;
        if (stale(*it) && fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

void StaleTemporaries::removeOnce(const fs::path& folder) {
    static std::mutex guard;
    static std::set<std::string> opened;
    {
        std::lock_guard lock(guard);
        // Normalized, so a/./b and a/b count as one folder. It is entered before the sweep, so a
        // second caller may return while the first still deletes.
        if (!opened.insert(folder.lexically_normal().string()).second) return;
    }
    remove(folder);
}

} // namespace perico
