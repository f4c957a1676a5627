#include "Scripts/Contenido/VozIncorporada.h"

#include "Scripts/Ajustes/VozDePerico.h"
#include "platform/files/AssetFolder.h"

VozIncorporada::VozIncorporada(std::string carpeta, std::string nombre)
    : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)) {}

std::filesystem::path VozIncorporada::archivo() const {
    return archivo(VozDePerico::carpeta());
}

std::filesystem::path VozIncorporada::archivo(const std::string& variante) const {
    return perico::AssetFolder::generated() / "voices" / variante / carpeta_ / (nombre_ + ".ogg");
}
