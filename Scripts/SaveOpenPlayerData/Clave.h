#pragma once

#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include <string_view>
#include <utility>

// A stored key: its text, and through T the type it holds and what a read gives
// when nothing of that type is stored. Declaring one lists it in TablaDeClaves.
template <typename T> struct Clave {
    Clave(std::string_view nombre, T ausente) : nombre(nombre), ausente(std::move(ausente)) {
        TablaDeClaves::Anotar(nombre, TablaDeClaves::TipoDe(this->ausente));
    }

    std::string_view nombre;
    T ausente;
};

// An encrypted text of the preference store; a read gives the reader's default.
struct ClaveCifrada {
    explicit ClaveCifrada(std::string_view nombre) : nombre(nombre) { TablaDeClaves::Anotar(nombre, "encrypted"); }

    std::string_view nombre;
};
