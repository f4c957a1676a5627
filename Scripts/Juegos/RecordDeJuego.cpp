#include "Scripts/Juegos/RecordDeJuego.h"

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

std::int32_t RecordDeJuego::Actualiza(const std::string& clave, std::int32_t puntos) {
    std::int32_t guardado = SaveOpenPlayerData::GetInt(clave);
    if (guardado >= puntos) return guardado;
    SaveOpenPlayerData::SetInt(clave, puntos);
    return puntos;
}
