#pragma once

#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include <string_view>
#include <utility>

// A stored key: its text, whose value it is, and through T the type it holds and
// what a read gives when nothing of that type is stored. Declaring one lists it in
// TablaDeClaves.
template <typename T> struct Clave {
    Clave(std::string_view texto, T sinValor, Alcance deQuien)
        : nombre(texto), ausente(std::move(sinValor)), alcance(deQuien) {
        TablaDeClaves::Anotar(nombre, TablaDeClaves::TipoDe(ausente), alcance);
    }

    std::string_view nombre;
    T ausente;
    Alcance alcance;
};

// An encrypted text of the preference store; a read gives the reader's default.
struct ClaveCifrada {
    ClaveCifrada(std::string_view texto, Alcance deQuien) : nombre(texto), alcance(deQuien) {
        TablaDeClaves::Anotar(nombre, "encrypted", alcance);
    }

    std::string_view nombre;
    Alcance alcance;
};

// The beginning of the keys built from parts (a lesson's progress, a table's lock,
// a recording's folder): every key that begins so is of that scope.
struct PrefijoDeClave {
    PrefijoDeClave(std::string_view texto, Alcance alcance) : comienzo(texto) {
        TablaDeClaves::AnotarPrefijo(comienzo, alcance);
    }

    std::string_view comienzo;
};
