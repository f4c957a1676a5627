/*
 * Serves preferences from a map in memory that mirrors the file. Each read first compares the
 * file's stamp with the one last seen and parses the file again if they differ. A write goes
 * through change, which takes the lock, brings the map up to date, replaces the whole file and
 * then adopts the new map and stamp. Damaged bytes are copied aside during the read that finds
 * them.
 */
#include "platform/services/PreferenceStore.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileLock.h"
#include "platform/files/StaleTemporaries.h"
#include "platform/services/Log.h"
#include "platform/services/PreferenceText.h"
#include "platform/text/EscapedText.h"
#include "platform/text/Utf8.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace perico {

namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string utcNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// The copy of a damaged file, kept beside it; one copy of the same bytes is enough.
fs::path keepDamagedCopy(const fs::path& file, const std::string& bytes) {
    const std::string prefix = file.filename().string() + PreferenceStore::damagedSuffix;
    std::error_code error;
    // A folder that cannot be listed ends the search, and a new copy is tried.
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(prefix) && contentsOf(it->path()) == bytes)
            return it->path();
    fs::path copy = file.parent_path() / (prefix + utcNow());
    // Two different damaged files can turn up within one second; the second one's name then ends
    // in "-2".
    for (int n = 2; fs::exists(copy, error); ++n)
        copy = file.parent_path() / (prefix + utcNow() + "-" + std::to_string(n));
    AtomicFile::write(copy, bytes);
    return copy;
}

} // namespace

PreferenceStore::PreferenceStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    StaleTemporaries::removeOnce(file_.parent_path());
    // stamp_ is still empty, so this reads the file at once and damage is logged at construction.
    // `log` must outlive the store.
    refresh();
}

PreferenceStore::Stamp PreferenceStore::stampNow() const {
    struct stat status {};
    // Any failure of stat, not just a missing file, gives the stamp of a file that does not exist,
    // and refresh then empties the map.
    if (::stat(file_.c_str(), &status) != 0) return {};
    return {true, static_cast<unsigned long long>(status.st_ino),
            static_cast<unsigned long long>(status.st_size),
            static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

void PreferenceStore::refresh() const {
    // The stamp is taken before the file is read. If another writer replaces the file in between,
    // the next call sees a different stamp and reads again; taken afterwards, the new stamp could
    // be paired with old values.
    Stamp now = stampNow();
    if (stamp_ && *stamp_ == now) return;
    stamp_ = now;
    if (!now.exists)
        values_.clear();
    else
        readFile();
}

void PreferenceStore::readFile() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        values_.clear();
        log_.error("the preference file " + EscapedText::of(file_.string()) + " cannot be read");
        return;
    }
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    PreferenceText::Reading reading = PreferenceText::read(bytes);
    // The values found before or around a fault are used even when damage is reported.
    values_ = std::move(reading.values);
    if (!reading.damage) return;
    std::string kept;
    // Failing to keep a copy goes into the log line and does not stop the read. As the stamp is
    // already stored, the same damage is not logged again until the file changes.
    try {
        kept = "a copy of it is kept as " + EscapedText::of(keepDamagedCopy(file_, bytes).string());
    } catch (const std::exception& error) {
        kept = "no copy of it could be kept (" + EscapedText::of(error.what()) + ")";
    }
    log_.error("the preference file " + EscapedText::of(file_.string()) + " is damaged (" +
               EscapedText::of(*reading.damage) + "); " + std::to_string(values_.size()) +
               " values were read from it and " + kept);
}

// The value is returned as a copy, since a later refresh may rebuild the map.
std::optional<std::string> PreferenceStore::get(const std::string& key) const {
    refresh();
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key).value_or(fallback);
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    // The file is JSON, which holds only UTF-8: anything else could not be saved.
    for (const std::string* text : {&key, &value})
        if (Utf8::encode(Utf8::decode(*text)) != *text)
            throw std::invalid_argument("a preference holds UTF-8 text only, not \"" +
                                        EscapedText::of(*text) + "\"");
    change(key, value);
}

void PreferenceStore::deleteKey(const std::string& key) {
    change(key, std::nullopt);
}

// Under the lock the file is read again, so the values another writer saved since
// our last read stay; only this one key changes. A failed write leaves memory as
// the file is.
void PreferenceStore::change(const std::string& key, const std::optional<std::string>& value) {
    // The lock is a file of its own because each write puts a new file in place of file_, and a
    // lock on the old one would no longer keep others out.
    FileLock lock(fs::path(file_.string() + lockSuffix));
    refresh();
    std::map<std::string, std::string> next = values_;
    // Deleting a key that is not there returns without writing the file.
    if (value)
        next[key] = *value;
    else if (!next.erase(key))
        return;
    AtomicFile::write(file_, PreferenceText::written(next));
    values_ = std::move(next);
    // Stamped while the lock is still held, so our own write is not read back and the write of
    // another process that takes the lock is not mistaken for it.
    stamp_ = stampNow();
}

} // namespace perico
