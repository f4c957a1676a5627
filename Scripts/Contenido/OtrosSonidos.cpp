#include "Scripts/Contenido/OtrosSonidos.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/TextosDeAyuda.h"
#include "platform/text/TextCase.h"

#include <stdexcept>

namespace {

// Splits `nombres` into as few parts of at most `maximo` as there can be, of sizes
// that differ by one at most; each titled by its first and last name.
void agregarEnPartes(std::vector<OtrosSonidos::Grupo>& grupos, const std::string& titulo,
                     const std::vector<std::string>& nombres, std::size_t maximo, bool mayusculas) {
    // An empty list adds no group, so a lesson without names never appears.
    if (nombres.empty()) return;
    std::size_t partes = nombres.size() / maximo + (nombres.size() % maximo != 0);
    std::size_t desde = 0;
    for (std::size_t parte = 0; parte < partes; ++parte) {
        // Shares what is left among the parts still to fill, so the smaller parts come first. 14
        // names with maximo 5 make 3 parts: 14/3 = 4, then 10/2 = 5, then 5/1 = 5.
        std::size_t cuantos = (nombres.size() - desde) / (partes - parte);
        std::vector<std::string> estos(nombres.begin() + static_cast<std::ptrdiff_t>(desde),
                                       nombres.begin() + static_cast<std::ptrdiff_t>(desde + cuantos));
        desde += cuantos;
        std::string nombre = titulo;
        if (partes > 1) {
            // Capitals are for the title only; the names in the group keep their spelling, since
            // recordings are looked up by them.
            auto marca = [mayusculas](const std::string& n) {
                return mayusculas ? perico::TextCase::upper(n) : n;
            };
            nombre += " " + marca(estos.front()) + "–" + marca(estos.back());
        }
        grupos.push_back({nombre, std::move(estos)});
    }
}

} // namespace

namespace {

// A recording's name and how it reads, where the two differ.
struct Lectura {
    const std::string& nombre;
    const char* leido;
};
// A name missing from this table reads as it is spelled. Both directions search the same table, so
// one new row serves comoSeLee and nombreDe alike.
const Lectura lecturas[] = {{OtrosSonidos::repiteDespuesDeMi, "Repite después de mí"}};

} // namespace

std::string OtrosSonidos::comoSeLee(const std::string& nombre) {
    for (const Lectura& l : lecturas)
        if (l.nombre == nombre) return l.leido;
    return nombre;
}

// Undoes comoSeLee: "Repite después de mí" gives back the name without the accent, and a text not
// in the table comes back unchanged.
std::string OtrosSonidos::nombreDe(const std::string& leido) {
    for (const Lectura& l : lecturas)
        if (leido == l.leido) return l.nombre;
    return leido;
}

std::vector<std::string> OtrosSonidos::instrucciones() {
    return {repiteDespuesDeMi, dondeDice, escribe};
}

std::vector<std::string> OtrosSonidos::indicaciones() {
    return {escuchaYRepite, llevaCadaSilaba, tocaLaSilaba, formaLasPalabras, escribeLoQueDice,
            muyBien,        aJugar,          juntaMonedas, paraMamaOPapa,    sigueLaFlecha,
            letraEntera,    primeroTraza,    tocame,       porHoyYaEsta};
}

std::vector<std::string> OtrosSonidos::deLosJuegos() {
    return {tocaParaVolar, tocaParaSaltar, tocaAUnLado, tocaUnaCasilla, nuevoRecord};
}

std::vector<std::string> OtrosSonidos::palabrasDeTablas(const BibliotecaDeContenido& biblioteca) {
    const auto& tablas = biblioteca.tablas();
    return {tablas.por(), tablas.bien(), tablas.no()};
}

// Returns the tables' own list, not a copy, so the reference is good only as long as those tables
// live.
const std::vector<std::string>& OtrosSonidos::numeros(const BibliotecaDeContenido& biblioteca) {
    return biblioteca.tablas().numeros();
}

const std::string& OtrosSonidos::guiaDeLetra(const Letra& letra) {
    return letra.letra();
}

std::vector<std::string> OtrosSonidos::guiasDeLetras(const BibliotecaDeContenido& biblioteca) {
    std::vector<std::string> guias;
    for (const auto& letra : biblioteca.letras())
        guias.push_back(guiaDeLetra(letra));
    return guias;
}

std::vector<std::string> OtrosSonidos::todos(const BibliotecaDeContenido& biblioteca) {
    std::vector<std::string> nombres;
    // Without a limit each source stays in a single group, so the names come out in the order of
    // enGrupos.
    for (const auto& grupo : enGrupos(biblioteca, SIZE_MAX))
        nombres.insert(nombres.end(), grupo.nombres.begin(), grupo.nombres.end());
    return nombres;
}

std::vector<OtrosSonidos::Grupo> OtrosSonidos::enPartes(const std::string& titulo,
                                                        const std::vector<std::string>& nombres,
                                                        std::size_t maximo) {
    // Zero would otherwise become a division by zero in agregarEnPartes.
    if (maximo == 0) throw std::invalid_argument("a lesson needs room for one name at least");
    std::vector<Grupo> grupos;
    agregarEnPartes(grupos, titulo, nombres, maximo, false);
    return grupos;
}

std::vector<OtrosSonidos::Grupo> OtrosSonidos::enGrupos(const BibliotecaDeContenido& biblioteca,
                                                        std::size_t maximo) {
    if (maximo == 0) throw std::invalid_argument("a lesson of other sounds needs room for one at least");
    std::vector<std::string> instruccionesYTablas = instrucciones();
    for (const auto& palabra : palabrasDeTablas(biblioteca))
        instruccionesYTablas.push_back(palabra);
    std::vector<Grupo> grupos;
    agregarEnPartes(grupos, "Instrucciones", instruccionesYTablas, maximo, false);
    agregarEnPartes(grupos, "Indicaciones", indicaciones(), maximo, false);
    agregarEnPartes(grupos, "Juegos", deLosJuegos(), maximo, false);
    agregarEnPartes(grupos, "Números", numeros(biblioteca), maximo, false);
    agregarEnPartes(grupos, "Letras", guiasDeLetras(biblioteca), maximo, true);
    for (const auto& tutorial : TextosDeAyuda::tutoriales()) {
        std::vector<std::string> textos;
        // The recording is named after the step's text, not after the step's name. With maximo 4,
        // a tutorial of nine steps becomes three lessons of three.
        for (const auto& paso : tutorial.pasos)
            textos.push_back(paso.texto);
        agregarEnPartes(grupos, tutorial.titulo, textos, maximo, false);
    }
    return grupos;
}
