/*
 * Turns a lesson's content into the lists of names the editor works with, and gathers the
 * syllables its tests say. Each factory starts from an empty LessonsInfo and sets just the lists
 * it has, so an unset list is not the same as an empty one. Sentences go through
 * ConEspaciosSimples first, so their spacing cannot change the name.
 */
#include "Scripts/CrearEditarLecciones/LessonsInfo.h"

#include "Scripts/Contenido/Leccion.h"
#include "Scripts/CrearEditarLecciones/VocesGrabadas.h"

#include <algorithm>
#include <sstream>

LessonsInfo LessonsInfo::DeLeccion(const Leccion& leccion) {
    LessonsInfo info;
    info.silabas = leccion.silabas();
    if (!leccion.tieneEscribir()) return info;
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

LessonsInfo LessonsInfo::DeSilabasSueltas(std::vector<std::string> silabas) {
    LessonsInfo info;
    info.silabasSueltas = std::move(silabas);
    return info;
}

std::vector<std::string> LessonsInfo::SilabasQueDice(const Leccion& leccion) {
    std::vector<std::string> silabas;
    auto agrega = [&silabas](const std::string& silaba) {
        // Searching the vector itself keeps the syllables in order of first appearance.
        if (std::find(silabas.begin(), silabas.end(), silaba) == silabas.end()) silabas.push_back(silaba);
    };
    for (const auto* lista : {&leccion.silabas(), &leccion.escuchar(), &leccion.tarjetasOrdenar()})
        for (const auto& silaba : *lista)
            agrega(silaba);
    // Tiles lose their accents before the comparison, so a tile "má" adds nothing when a card
    // already gave "ma".
    for (const auto& palabra : leccion.palabras())
        for (const auto& silaba : palabra.silabas())
            agrega(VocesGrabadas::QuitarAcentos(silaba.texto()));
    for (const auto& oracion : leccion.oraciones())
        for (const auto& silaba : oracion.silabas())
            agrega(VocesGrabadas::QuitarAcentos(silaba.texto()));
    return silabas;
}

std::string LessonsInfo::ConEspaciosSimples(std::string_view texto) {
    std::istringstream palabras{std::string(texto)};
    std::string palabra, unidas;
    // Extraction skips whole runs of whitespace, so "  la   casa " gives "la casa" and a blank
    // text gives an empty string.
    while (palabras >> palabra) {
        if (!unidas.empty()) unidas += ' ';
        unidas += palabra;
    }
    return unidas;
}
