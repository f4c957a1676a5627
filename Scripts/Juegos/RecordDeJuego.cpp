/*
 * Reads the stored best score and overwrites it only with a higher one; a separate call emits the
 * finished game as an event.
 */
#include "Scripts/Juegos/RecordDeJuego.h"

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

std::int32_t RecordDeJuego::Actualiza(const std::string& clave, std::int32_t puntos) {
    std::int32_t guardado = SaveOpenPlayerData::GetInt(clave);
    // With 12 stored, 12 points write nothing, while 13 are stored and returned.
    if (guardado >= puntos) return guardado;
    SaveOpenPlayerData::SetInt(clave, puntos);
    return puntos;
}

void RecordDeJuego::Anuncia(const std::string& clave, std::int32_t puntos, std::int32_t record) {
    perico::Platform::current().events().emit("game",
                                              {{"key", clave}, {"score", puntos}, {"record", record}});
}
