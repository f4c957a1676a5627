/*
 * Collects a lesson's texts into optional lists, where an unset list means the lesson lacks that
 * kind and differs from an empty one.
 */
#include "Scripts/CrearEditarLecciones/LessonsInfo.h"

#include "Scripts/Contenido/Leccion.h"

#include <sstream>

LessonsInfo LessonsInfo::DeLeccion(const Leccion& leccion) {
    LessonsInfo info;
    info.silabas = leccion.silabas();
    if (!leccion.tieneEscribir()) return info;
    // Created before the loop, because push_back goes through the optional and needs a list to
    // exist.
    info.palabras.emplace();
    for (const auto& palabra : leccion.palabras())
        info.palabras->push_back(palabra.texto());
    info.oraciones.emplace();
    for (const auto& oracion : leccion.oraciones())
        info.oraciones->push_back(ConEspaciosSimples(oracion.texto()));
    return info;
}

LessonsInfo LessonsInfo::DeOtrosSonidos(std::vector<std::string> nombres) {
    LessonsInfo info;
    info.otherSounds = std::move(nombres);
    return info;
}

std::string LessonsInfo::ConEspaciosSimples(std::string_view texto) {
    std::istringstream palabras{std::string(texto)};
    std::string palabra, unidas;
    // Extraction skips runs of whitespace, so "  la   casa " gives "la casa".
    while (palabras >> palabra)
        unidas += (unidas.empty() ? "" : " ") + palabra;
    return unidas;
}
