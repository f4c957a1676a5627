#pragma once

#include <string_view>

// A stored key: its text, and through T the type it holds and what a read gives
// when nothing of that type is stored.
template <typename T> struct Clave {
    std::string_view nombre;
    T ausente;
};

// An encrypted text of the preference store; a read gives the reader's default.
struct ClaveCifrada {
    std::string_view nombre;
};
