#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads a stored decimal text (coins, tickets) as a 32-bit whole number: blanks
// around it and a sign are allowed; anything else, or a number out of range,
// does not parse.
struct EnteroDeTexto {
    static std::optional<std::int32_t> Leer(std::string_view texto);
    // A stored counter as every reader takes it (the coin counter, the games
    // button, the rewards): what Leer reads, and 0 for what it cannot.
    static std::int32_t LeerContador(std::string_view texto) { return Leer(texto).value_or(0); }
};
