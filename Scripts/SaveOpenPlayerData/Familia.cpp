/*
 * Keeps the family's children as a list of text items in the store and points the store at the
 * folder of the child who plays. An edit reads the whole list with Ninos, changes that copy and
 * writes it back with Guarda; no list is held between calls. A child's number, not their place in
 * the list, names their folder and marks the remembered player. Before a child's values are
 * erased, a ValoresDelNino for that number is set up, because the store's erase acts on the
 * current child.
 */
#include "Scripts/SaveOpenPlayerData/Familia.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "platform/core/Platform.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

using SO = SaveOpenPlayerData;

namespace {

std::string clave(std::string_view nombre) {
    return std::string(nombre);
}

// The whole text must be a number that fits an int: "2" gives 2, while "", "2a", " 2" and an
// overflowing number give nothing.
std::optional<int> numeroDe(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "number;animal;name"; a damaged item is left out.
std::optional<Nino> leido(const std::string& item) {
    const auto first = item.find(';');
    // Only the first two semicolons separate, so a name may hold more of them: "3;1;Ana;Luz" gives
    // number 3, animal 1 and the name "Ana;Luz".
    const auto second = first == std::string::npos ? first : item.find(';', first + 1);
    if (second == std::string::npos) return std::nullopt;
    auto numero = numeroDe(std::string_view(item).substr(0, first));
    auto animal = numeroDe(std::string_view(item).substr(first + 1, second - first - 1));
    if (!numero || !animal || *numero < 1 || *numero > Familia::maximo || *animal < 0 ||
        *animal >= Familia::maximo)
        return std::nullopt;
    return Nino{*numero, *animal, item.substr(second + 1)};
}

} // namespace

const std::array<Familia::Animal, Familia::maximo>& Familia::Animales() {
    // A child's stored animal is an index into this order, so moving an entry would change the
    // animal of children already saved.
    static const std::array<Animal, maximo> animales{{{"gato", "Gato", "El gato"},
                                                      {"perro", "Perro", "El perro"},
                                                      {"conejo", "Conejo", "El conejo"},
                                                      {"panda", "Panda", "El panda"},
                                                      {"rana", "Rana", "La rana"},
                                                      {"leon", "León", "El león"}}};
    return animales;
}

std::vector<Nino> Familia::Ninos() {
    std::vector<Nino> ninos;
    for (const auto& item : SO::GetStringArray(clave(ClavesGuardado::NinosDeLaFamilia.nombre), {})) {
        if (!item) continue;
        auto nino = leido(*item);
        // The first item with a given number wins; two children with one number would share a
        // folder.
        bool repetido = nino && std::any_of(ninos.begin(), ninos.end(),
                                            [&](const Nino& otro) { return otro.numero == nino->numero; });
        if (nino && !repetido) ninos.push_back(*nino);
    }
    // An absent or wholly damaged list still gives child 1 with animal 0, so callers may use
    // front() on the result.
    if (ninos.empty()) ninos.push_back(Nino{});
    return ninos;
}

// Replaces the whole list, so items that Ninos left out as damaged or repeated are gone from the
// store after an edit.
void Familia::Guarda(const std::vector<Nino>& ninos) {
    perico::StringArray items;
    for (const Nino& nino : ninos)
        items.emplace_back(std::to_string(nino.numero) + ";" + std::to_string(nino.animal) + ";" +
                           nino.nombre);
    SO::SetStringArray(clave(ClavesGuardado::NinosDeLaFamilia.nombre), items);
}

std::optional<Nino> Familia::Busca(std::string_view numeroONombre) {
    const std::vector<Nino> ninos = Ninos();
    // Text that parses as a number is compared with numbers only. Other text is compared with
    // NombreDe, so an unnamed child is found by their animal, as with "panda".
    const auto numero = numeroDe(numeroONombre);
    const std::string buscado = perico::TextCase::lower(std::string(numeroONombre));
    for (const Nino& nino : ninos)
        if ((numero && nino.numero == *numero) ||
            (!numero && perico::TextCase::lower(NombreDe(nino)) == buscado))
            return nino;
    return std::nullopt;
}

int Familia::QuienJuega() {
    // An absent value reads as 0, a number leido refuses, and so falls through to the first child.
    const int guardado = SO::GetInt(clave(ClavesGuardado::NinoQueJuega.nombre));
    const std::vector<Nino> ninos = Ninos();
    for (const Nino& nino : ninos)
        if (nino.numero == guardado) return guardado;
    return ninos.front().numero;
}

void Familia::Juega(int numero) {
    SO::SetInt(clave(ClavesGuardado::NinoQueJuega.nombre), numero);
    perico::Platform::current().dataFolder().setPersonPath(Carpeta(numero));
}

void Familia::UsaElGuardado() {
    perico::Platform::current().dataFolder().setPersonPath(Carpeta(QuienJuega()));
}

std::string Familia::Limpio(const std::string& nombre) {
    std::vector<char32_t> letras = perico::Utf8::decode(nombre);
    std::erase_if(letras, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    while (!letras.empty() && letras.front() == U' ')
        letras.erase(letras.begin());
    // The limit counts code points, not bytes. Trailing spaces go after the cut, which may itself
    // end on one: "Ana Maria Jose" is cut to "Ana Maria " and becomes "Ana Maria".
    if (letras.size() > letrasDelNombre) letras.resize(letrasDelNombre);
    while (!letras.empty() && letras.back() == U' ')
        letras.pop_back();
    return perico::Utf8::encode(letras);
}

Nino Familia::Agrega(int animal, const std::string& nombre) {
    std::vector<Nino> ninos = Ninos();
    if (static_cast<int>(ninos.size()) >= maximo)
        throw std::length_error("a family has six children at most");
    // With fewer than maximo children some number up to maximo is free, so the search ends there:
    // 1 and 3 taken gives 2.
    int numero = 1;
    while (std::any_of(ninos.begin(), ninos.end(), [&](const Nino& nino) { return nino.numero == numero; }))
        ++numero;
    // A folder left by an interrupted removal is no new child's.
    {
        ValoresDelNino suyos(numero);
        SO::BorraLoDelNino();
    }
    Nino nuevo{numero, std::clamp(animal, 0, maximo - 1), Limpio(nombre)};
    ninos.push_back(nuevo);
    Guarda(ninos);
    return nuevo;
}

void Familia::Renombra(int numero, const std::string& nombre) {
    std::vector<Nino> ninos = Ninos();
    for (Nino& nino : ninos)
        if (nino.numero == numero) nino.nombre = Limpio(nombre);
    Guarda(ninos);
}

void Familia::CambiaAnimal(int numero, int animal) {
    std::vector<Nino> ninos = Ninos();
    for (Nino& nino : ninos)
        if (nino.numero == numero) nino.animal = std::clamp(animal, 0, maximo - 1);
    Guarda(ninos);
}

void Familia::Quita(int numero) {
    std::vector<Nino> ninos = Ninos();
    if (ninos.size() < 2) throw std::logic_error("the last child of a family cannot be removed");
    // Asked before the list changes: afterwards QuienJuega would answer with a remaining child and
    // the comparison below would never hold.
    const int jugaba = QuienJuega();
    // The list first: a removal cut short leaves values of no child, never a child without values.
    std::erase_if(ninos, [&](const Nino& nino) { return nino.numero == numero; });
    Guarda(ninos);
    EmpiezaDeNuevo(numero);
    if (jugaba == numero) Juega(ninos.front().numero);
}

void Familia::EmpiezaDeNuevo(int numero) {
    ValoresDelNino suyos(numero);
    SO::BorraLoDelNino();
}

std::filesystem::path Familia::Carpeta(int numero) {
    const std::filesystem::path& datos = perico::Platform::current().dataFolder().path();
    return numero <= 1 ? datos : datos / "ninos" / std::to_string(numero);
}

std::string Familia::NombreDe(const Nino& nino) {
    if (!nino.nombre.empty()) return nino.nombre;
    // Needs an index within Animales(); leido and the clamps in Agrega and CambiaAnimal keep
    // listed children to that.
    return std::string(Animales()[static_cast<std::size_t>(nino.animal)].nombre);
}

int Familia::AnimalLibre() {
    const std::vector<Nino> ninos = Ninos();
    for (int animal = 0; animal < maximo; ++animal)
        if (std::none_of(ninos.begin(), ninos.end(), [&](const Nino& nino) { return nino.animal == animal; }))
            return animal;
    return 0;
}
