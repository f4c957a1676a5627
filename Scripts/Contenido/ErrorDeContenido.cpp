#include "Scripts/Contenido/ErrorDeContenido.h"

namespace {
std::string mensaje(const std::filesystem::path& archivo, const std::string& campo,
                    const std::string& problema) {
    return archivo.string() + (campo.empty() ? "" : ": " + campo) + ": " + problema;
}
} // namespace

ErrorDeContenido::ErrorDeContenido(const std::filesystem::path& archivo, const std::string& campo,
                                   const std::string& problema)
    : std::runtime_error(mensaje(archivo, campo, problema)), archivo_(archivo), campo_(campo) {}
