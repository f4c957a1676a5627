#pragma once

#include "platform/services/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// One input of the preference file reader, as the whole file. Opening never
// throws: a damaged file reads as empty (and is logged with its bytes escaped),
// and the next write replaces it with a file that reads back. Returns whether
// the file was read without being called damaged.
inline bool readPreferenceFile(const std::uint8_t* data, std::size_t size) {
    const auto file = Platform::current().dataFolder().path() / "fuzz-preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    Log log;
    log.setEcho(false);
    PreferenceStore store(file, log);
    bool damaged = log.contains("damaged");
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
