#pragma once

#include "platform/core/Platform.h"
#include "platform/services/Log.h"
#include "platform/services/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// The copy a damaged file leaves beside it must hold its bytes; it is removed so
// that a long run does not fill the disk.
inline void checkDamagedCopy(const std::filesystem::path& file, const std::string& bytes) {
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (!entry.path().filename().string().starts_with(file.filename().string() +
                                                          PreferenceStore::damagedSuffix))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) != bytes)
            throw std::logic_error("the copy of a damaged file differs from it");
        std::filesystem::remove(entry.path());
        ++copies;
    }
    if (copies != 1) throw std::logic_error("a damaged file left " + std::to_string(copies) + " copies");
}

// One input of the preference file reader, as the whole file. Opening never
// throws: a damaged file reads as far as it goes (and is logged with its bytes
// escaped, and copied aside), and the next write replaces it with a file that
// reads back. Returns whether the file was read without being called damaged.
inline bool readPreferenceFile(const std::uint8_t* data, std::size_t size) {
    const auto file = Platform::current().dataFolder().path() / "fuzz-preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Log log;
    log.setEcho(false);
    PreferenceStore store(file, log);
    bool damaged = log.contains("damaged");
    if (damaged) checkDamagedCopy(file, std::string(reinterpret_cast<const char*>(data), size));
    for (const Log::Entry& entry : log.history())
        for (unsigned char byte : entry.text)
            if (byte < 0x20 || byte == 0x7F) throw std::logic_error("a message quotes a raw control byte");
    store.setString("clave", "valor");
    Log again;
    again.setEcho(false);
    if (PreferenceStore(file, again).getString("clave") != "valor" || again.contains("damaged"))
        throw std::logic_error("a written preference file does not read back");
    return !damaged;
}

} // namespace perico::fuzz
