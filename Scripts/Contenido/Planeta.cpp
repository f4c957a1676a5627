/*
 * Reads a planet with its illustrated words and lessons, each parsed by its own type and kept in
 * file order, and merges the lessons' syllables into one list.
 */
#include "Scripts/Contenido/Planeta.h"

#include "Scripts/Contenido/CampoDeContenido.h"

#include <algorithm>

Planeta Planeta::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"nombre", "escena", "palabrasIlustradas", "lecciones"});
    Planeta planeta;
    planeta.nombre_ = campo.campo("nombre").texto();
    planeta.escena_ = campo.campo("escena").texto();
    for (const auto& palabra : campo.campo("palabrasIlustradas").elementos())
        planeta.palabrasIlustradas_.push_back(PalabraIlustrada::leer(palabra));
    for (const auto& leccion : campo.campo("lecciones").elementos())
        planeta.lecciones_.push_back(Leccion::leer(leccion));
    return planeta;
}

// A linear search keeps first-seen order, which a sorted set would lose: lessons with ma, me and
// me, mi give ma, me, mi. The list is built anew on each call.
std::vector<std::string> Planeta::silabas() const {
    std::vector<std::string> todas;
    for (const auto& leccion : lecciones_)
        for (const auto& silaba : leccion.silabas())
            if (std::find(todas.begin(), todas.end(), silaba) == todas.end()) todas.push_back(silaba);
    return todas;
}
