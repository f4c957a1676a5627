#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fixed keys of ClavesGuardado as a list, each with the kind of value it
// holds, for tools that show what a data folder keeps. Kinds: "bool", "int",
// "float", "string", "string-array", "color32", "encrypted".
class TablaDeClaves {
  public:
    struct Entrada {
        std::string_view nombre;
        std::string_view tipo;
    };
    static const std::vector<Entrada>& Fijas();
};
