/*
 * Keeps string preferences in memory and mirrors them to a JSON file. The file is read once, at
 * construction; after that reads are served from memory, while each change rewrites the whole file
 * before the call returns. If that write throws, the change is undone in memory and the exception
 * goes on to the caller.
 */
#include "platform/services/PreferenceStore.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/StaleTemporaries.h"
#include "platform/services/Log.h"
#include "platform/text/EscapedText.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace perico {

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) { load(); }

void PreferenceStore::load() {
    StaleTemporaries::removeOnce(file_.parent_path());
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened, as on a first run, simply leaves the store empty.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json document = nlohmann::json::parse(text.str());
        // A missing "values" or a value that is not a string throws here, perhaps after some
        // entries were copied, hence the clear() below.
        for (auto& [key, value] : document.at("values").items()) values_[key] = value.get<std::string>();
    } catch (const std::exception& error) {
        values_.clear();
        log_.error("the preference file " + EscapedText::of(file_.string()) +
                   " is damaged and was read as empty (" + EscapedText::of(error.what()) + ")");
    }
}

void PreferenceStore::save() const {
    nlohmann::json document = {{"version", 1}, {"values", values_}};
    AtomicFile::write(file_, document.dump(1) + "\n");
}

std::optional<std::string> PreferenceStore::get(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

// The fallback stands in only for a missing key; a stored empty string is returned as it is.
std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    return get(key).value_or(fallback);
}

// Text passes only if decoding and encoding it again gives the same bytes. The check precedes any
// change, so a refused call leaves the store as it was.
void PreferenceStore::setString(const std::string& key, const std::string& value) {
    // The file is JSON, which holds only UTF-8: anything else could not be saved.
    for (const std::string* text : {&key, &value})
        if (Utf8::encode(Utf8::decode(*text)) != *text)
            throw std::invalid_argument("a preference holds UTF-8 text only, not \"" + EscapedText::of(*text) + "\"");
    // Remembers absence as well as the old value: after a failed save a key that held "1" holds
    // "1" again, and a new key is gone.
    auto previous = get(key);
    values_[key] = value;
    try {
        save();
    } catch (...) {
        // Keep memory and disk in agreement: the write did not happen.
        if (previous) values_[key] = *previous;
        else values_.erase(key);
        throw;
    }
}

void PreferenceStore::deleteKey(const std::string& key) {
    auto found = values_.find(key);
    // Deleting an unknown key writes nothing.
    if (found == values_.end()) return;
    // Copied because erase() destroys the entry, and a failed save has to put it back.
    std::string previous = found->second;
    values_.erase(found);
    try {
        save();
    } catch (...) {
        values_[key] = previous;
        throw;
    }
}

} // namespace perico
