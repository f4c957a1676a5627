/*
 * Takes over its two strings by move and works out the path on request, without checking that the
 * file exists.
 */
#include "Scripts/Contenido/VozIncorporada.h"

#include "platform/files/AssetFolder.h"

VozIncorporada::VozIncorporada(std::string carpeta, std::string nombre)
    : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)) {}

std::filesystem::path VozIncorporada::archivo() const {
    return perico::AssetFolder::generated() / "voices" / carpeta_ / (nombre_ + ".wav");
}
