#pragma once

#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include <string_view>
#include <utility>

// A stored key: its text, whose value it is, and through T the type it holds and
// what a read gives when nothing of that type is stored. Declaring one lists it in
// TablaDeClaves.
template <typename T> struct Clave {
    Clave(std::string_view nombre, T ausente, Alcance alcance)
        : nombre(nombre), ausente(std::move(ausente)), alcance(alcance) {
        TablaDeClaves::Anotar(nombre, TablaDeClaves::TipoDe(this->ausente), alcance);
    }

    std::string_view nombre;
    T ausente;
    Alcance alcance;
};

// An encrypted text of the preference store; a read gives the reader's default.
struct ClaveCifrada {
    ClaveCifrada(std::string_view nombre, Alcance alcance) : nombre(nombre), alcance(alcance) {
        TablaDeClaves::Anotar(nombre, "encrypted", alcance);
    }

    std::string_view nombre;
    Alcance alcance;
};

// The beginning of the keys built from parts (a lesson's progress, a table's lock,
// a recording's folder): every key that begins so is of that scope.
struct PrefijoDeClave {
    PrefijoDeClave(std::string_view comienzo, Alcance alcance) : comienzo(comienzo) {
        TablaDeClaves::AnotarPrefijo(comienzo, alcance);
    }

    std::string_view comienzo;
};
