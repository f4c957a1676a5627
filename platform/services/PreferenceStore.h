#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace perico {

class Log;

// A key-value store of strings kept in one file of the data folder. Every write
// replaces the file atomically, so a crash leaves the old or the new contents.
// A damaged file is logged and read as empty; the next write replaces it.
class PreferenceStore {
public:
    PreferenceStore(std::filesystem::path file, Log& log);

    bool hasKey(const std::string& key) const { return values_.contains(key); }
    std::optional<std::string> get(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    // Throws std::invalid_argument for a key or value that is not UTF-8 (nothing is written).
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);

    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* fileName = "preferences.json";

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, std::string> values_;
};

} // namespace perico
