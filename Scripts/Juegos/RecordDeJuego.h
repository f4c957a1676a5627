#pragma once

#include <cstdint>
#include <string>

// The best score of a game, kept in the record store under the game's key.
struct RecordDeJuego {
    // Stores `puntos` when it beats the stored record (absent reads 0) and returns
    // the record to show: the new one, or the stored one when it was not beaten
    // (a tie keeps it).
    static std::int32_t Actualiza(const std::string& clave, std::int32_t puntos);
    // Writes the end of a game to the events file: {"type":"game","key":clave,"score":...,"record":...}.
    static void Anuncia(const std::string& clave, std::int32_t puntos, std::int32_t record);
};
