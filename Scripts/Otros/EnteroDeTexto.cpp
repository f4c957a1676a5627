/*
 * Trims the text, drops one leading plus sign and lets from_chars read the rest.
 */
#include "Scripts/Otros/EnteroDeTexto.h"

#include <charconv>

namespace {
constexpr std::string_view blancos = " \t\n\v\f\r";
}

std::optional<std::int32_t> EnteroDeTexto::Leer(std::string_view texto) {
    std::size_t inicio = texto.find_first_not_of(blancos);
    if (inicio == std::string_view::npos) return std::nullopt;
    texto = texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
    // from_chars takes a minus sign but not a plus sign.
    if (texto.starts_with('+')) {
        texto.remove_prefix(1);
        // Without this test "+-5" would lose its plus and read as -5.
        if (texto.starts_with('-')) return std::nullopt;
    }
    std::int32_t valor = 0;
    auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // "12a" stops before the end, 2147483648 is out of range and a lone "+" leaves no digits; all
    // three are refused.
    if (error != std::errc() || fin != texto.data() + texto.size()) return std::nullopt;
    return valor;
}
