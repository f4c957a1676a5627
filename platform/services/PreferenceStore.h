#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace perico {

class Log;

// A key-value store of strings kept in one file of the data folder. Every write
// replaces the file atomically, so a crash leaves the old or the new contents.
// Another process (perico-store beside the app) may write the same file: a read
// sees the file as it is now, and a write takes the folder's lock, reads the file
// again and changes only its own key, so neither writer loses the other's values.
// A damaged file is logged, copied aside before anything replaces it, and read
// as far as it can be.
class PreferenceStore {
  public:
    PreferenceStore(std::filesystem::path file, Log& log);

    bool hasKey(const std::string& key) const { return get(key).has_value(); }
    std::optional<std::string> get(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    // Throws std::invalid_argument for a key or value that is not UTF-8 (nothing is written).
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);

    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* fileName = "preferences.json";
    // Beside the file: the lock its writers take, and the copies of damaged files.
    static constexpr const char* lockSuffix = ".lock";
    static constexpr const char* damagedSuffix = ".damaged-";

  private:
    // Which file was read: another writer's atomic replace gives a new inode.
    struct Stamp {
        bool exists = false;
        unsigned long long inode = 0, size = 0;
        long long modified = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp stampNow() const;
    void refresh() const;
    void readFile() const;
    void change(const std::string& key, const std::optional<std::string>& value);

    std::filesystem::path file_;
    Log& log_;
    mutable std::map<std::string, std::string> values_;
    mutable std::optional<Stamp> stamp_;
};

} // namespace perico
