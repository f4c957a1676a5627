#include "Scripts/Contenido/ErrorDeContenido.h"

#include "platform/text/EscapedText.h"

namespace {
// Field names and quoted texts come from the file: any byte of it that is no
// printable UTF-8 is shown escaped.
std::string mensaje(const std::filesystem::path& archivo, const std::string& campo,
                    const std::string& problema) {
    return perico::EscapedText::of(archivo.string() + (campo.empty() ? "" : ": " + campo) + ": " + problema);
}
} // namespace

ErrorDeContenido::ErrorDeContenido(const std::filesystem::path& archivo, const std::string& campo,
                                   const std::string& problema)
    : std::runtime_error(mensaje(archivo, campo, problema)), archivo_(archivo), campo_(campo) {}
