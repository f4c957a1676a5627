/*
 * Keeps two lists, exact key names and key beginnings, that declarations fill through Anotar and
 * AnotarPrefijo, and answers from them whose a key's value is. The entries hold string views, so
 * the text handed in must outlive the lists.
 */
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include "platform/text/TextCase.h"

std::vector<TablaDeClaves::Entrada>& TablaDeClaves::tabla() {
    // Made on the first key's declaration, before any key joins it.
    static std::vector<Entrada> claves;
    return claves;
}

std::vector<TablaDeClaves::Prefijo>& TablaDeClaves::prefijos() {
    static std::vector<Prefijo> comienzos;
    return comienzos;
}

const std::vector<TablaDeClaves::Entrada>& TablaDeClaves::Fijas() {
    return tabla();
}
const std::vector<TablaDeClaves::Prefijo>& TablaDeClaves::Prefijos() {
    return prefijos();
}

void TablaDeClaves::Anotar(std::string_view nombre, std::string_view tipo, Alcance alcance) {
    tabla().push_back({nombre, tipo, alcance});
}

void TablaDeClaves::AnotarPrefijo(std::string_view comienzo, Alcance alcance) {
    prefijos().push_back({comienzo, alcance});
}

// Exact names win over beginnings, and among beginnings the first one noted wins, not the longest.
Alcance TablaDeClaves::AlcanceDe(std::string_view clave, std::string_view sufijo) {
    using perico::TextCase;
    std::string buscada = TextCase::lower(std::string(clave));
    const std::string finCompanero = TextCase::lower(std::string(sufijo));
    // The strict size test leaves a key that is nothing but the suffix whole. With sufijo "_x",
    // "Ab_X" is looked up as "ab".
    if (!finCompanero.empty() && buscada.size() > finCompanero.size() && buscada.ends_with(finCompanero))
        buscada.resize(buscada.size() - finCompanero.size());
    for (const Entrada& entrada : tabla())
        if (TextCase::lower(std::string(entrada.nombre)) == buscada) return entrada.alcance;
    for (const Prefijo& prefijo : prefijos())
        if (buscada.starts_with(TextCase::lower(std::string(prefijo.comienzo)))) return prefijo.alcance;
    return Alcance::Nino;
}
