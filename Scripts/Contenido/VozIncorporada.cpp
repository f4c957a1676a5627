/*
 * Finds the audio file of a voice from its folder and name, trying the variants in the order
 * VozDePerico gives them.
 */
#include "Scripts/Contenido/VozIncorporada.h"

#include "Scripts/Ajustes/VozDePerico.h"
#include "platform/files/AssetFolder.h"

#include <system_error>

VozIncorporada::VozIncorporada(std::string carpeta, std::string nombre)
    : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)) {}

std::filesystem::path VozIncorporada::archivo() const {
    // Must hold at least one variant, as the first is also the fallback.
    const std::vector<std::string> carpetas = VozDePerico::carpetas();
    for (const std::string& variante : carpetas) {
        std::filesystem::path archivo = this->archivo(variante);
        // With an error code a failed check does not throw; it counts as not found and the next
        // variant is tried.
        if (std::error_code error; std::filesystem::exists(archivo, error)) return archivo;
    }
    // In neither: the chosen variant's, which is then reported as missing.
    return archivo(carpetas.front());
}

std::filesystem::path VozIncorporada::archivo(const std::string& variante) const {
    return perico::AssetFolder::generated() / "voices" / variante / carpeta_ / (nombre_ + ".ogg");
}
