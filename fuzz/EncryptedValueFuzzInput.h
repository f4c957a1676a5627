#pragma once

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"
#include "platform/services/PreferenceStore.h"
#include "platform/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace perico::fuzz {

// One input of the encrypted values: as the stored text of the coin balance (what
// a damaged or hand-edited preference file holds), its reading gives a text or the
// default and never throws; as a value to keep, it comes back as it went in.
// Returns whether the stored text decrypted to something.
inline bool readEncryptedValue(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string key = "SavedCoins";
    // The preference file is JSON: it holds only UTF-8, and texts are kept as UTF-8.
    if (Utf8::encode(Utf8::decode(text)) != text) return false;
    const std::string entry =
        SaveOpenPlayerData::TextToExadecimal(SaveOpenPlayerData::DeviceInfo() + key + ".dat", true);
    Platform::current().preferences().setString(entry, text);
    bool decrypted = SaveOpenPlayerData::GetDecryptedString(key, "\x01") != "\x01";
    SaveOpenPlayerData::SetEncryptedString(key, text);
    if (SaveOpenPlayerData::GetDecryptedString(key, "") != text)
        throw std::logic_error("an encrypted value does not read back as it was written");
    return decrypted;
}

} // namespace perico::fuzz
