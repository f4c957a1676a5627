#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

std::vector<TablaDeClaves::Entrada>& TablaDeClaves::tabla() {
    // Made on the first key's declaration, before any key joins it.
    static std::vector<Entrada> claves;
    return claves;
}

const std::vector<TablaDeClaves::Entrada>& TablaDeClaves::Fijas() { return tabla(); }

void TablaDeClaves::Anotar(std::string_view nombre, std::string_view tipo) { tabla().push_back({nombre, tipo}); }
