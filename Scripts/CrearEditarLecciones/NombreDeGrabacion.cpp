/*
 * Checks a text by searching for separators and double dots, without touching the disk.
 */
#include "Scripts/CrearEditarLecciones/NombreDeGrabacion.h"

#include "platform/core/Platform.h"

#include <string>

bool NombreDeGrabacion::EsValido(std::string_view texto) {
    // Empty text is refused without a log entry.
    if (texto.empty()) return false;
    // Double dots count anywhere: "a..b" is refused, "a.b" passes.
    bool sale = texto.find('/') != std::string_view::npos || texto.find('\\') != std::string_view::npos ||
                texto.find("..") != std::string_view::npos;
    if (!sale) return true;
    perico::Platform::current().log().error("the text \"" + std::string(texto) +
                                            "\" cannot name a recording: it would reach outside its folder");
    return false;
}
