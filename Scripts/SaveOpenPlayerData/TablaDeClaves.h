#pragma once

#include "platform/math/Color.h"
#include "platform/serialization/ClassMember.h"

#include <string>
#include <string_view>
#include <vector>

// The fixed keys of ClavesGuardado as a list, each with the kind of value it
// holds, for tools that show what a data folder keeps. Kinds: "bool", "int",
// "float", "string", "string-array", "color32", "encrypted". Each key joins the
// list where it is declared, so none is left out.
class TablaDeClaves {
  public:
    struct Entrada {
        std::string_view nombre;
        std::string_view tipo;
    };
    static const std::vector<Entrada>& Fijas();
    static void Anotar(std::string_view nombre, std::string_view tipo);

    static std::string_view TipoDe(int) { return "int"; }
    static std::string_view TipoDe(float) { return "float"; }
    static std::string_view TipoDe(bool) { return "bool"; }
    static std::string_view TipoDe(std::string_view) { return "string"; }
    static std::string_view TipoDe(const perico::StringArray&) { return "string-array"; }
    static std::string_view TipoDe(perico::Color32) { return "color32"; }

  private:
    static std::vector<Entrada>& tabla();
};
