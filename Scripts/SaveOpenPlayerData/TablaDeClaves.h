#pragma once

#include "Scripts/SaveOpenPlayerData/Alcance.h"
#include "platform/math/Color.h"
#include "platform/serialization/ClassMember.h"

#include <string>
#include <string_view>
#include <vector>

// The fixed keys of ClavesGuardado as a list, each with the kind of value it
// holds and whose it is, for tools that show what a data folder keeps and for the
// store, which keeps a child's values in that child's folder. Kinds: "bool", "int",
// "float", "string", "string-array", "color32", "encrypted". Each key joins the
// list where it is declared, so none is left out; so do the beginnings of the keys
// built from parts. A key that is neither (one a scene names) is the child's.
class TablaDeClaves {
  public:
    struct Entrada {
        std::string_view nombre;
        std::string_view tipo;
        Alcance alcance;
    };
    struct Prefijo {
        std::string_view comienzo;
        Alcance alcance;
    };
    static const std::vector<Entrada>& Fijas();
    static const std::vector<Prefijo>& Prefijos();
    static void Anotar(std::string_view nombre, std::string_view tipo, Alcance alcance);
    static void AnotarPrefijo(std::string_view comienzo, Alcance alcance);
    // Whose the value of a key is, letter case aside; an encrypted value's older
    // companion (its name and sufijo) is its value's.
    static Alcance AlcanceDe(std::string_view clave, std::string_view sufijo);

    static std::string_view TipoDe(int) { return "int"; }
    static std::string_view TipoDe(float) { return "float"; }
    static std::string_view TipoDe(bool) { return "bool"; }
    static std::string_view TipoDe(std::string_view) { return "string"; }
    static std::string_view TipoDe(const perico::StringArray&) { return "string-array"; }
    static std::string_view TipoDe(perico::Color32) { return "color32"; }

  private:
    static std::vector<Entrada>& tabla();
    static std::vector<Prefijo>& prefijos();
};
