/*
 * Lists the voices of a lesson, a letter or the whole course as pairs of folder and name. The
 * lists are first gathered with repeats and then passed through sinRepetir, so the helpers that
 * add voices need not look for duplicates.
 */
#include "Scripts/Contenido/VocesDelCurso.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"

#include <set>

namespace {

void agregarSilabas(std::vector<VozIncorporada>& voces, const std::vector<std::string>& silabas) {
    for (const auto& silaba : silabas)
        voces.emplace_back(VocesDelCurso::carpetaSilabas, silaba);
}

// Serves words and sentences alike. It takes each syllable's voz, not its texto: a tile that shows
// "ra" may need the voice "rra". The syllables go in before the word or sentence they form.
template <typename ConSilabas>
void agregarConSilabas(std::vector<VozIncorporada>& voces, const std::vector<ConSilabas>& items,
                       const std::string& carpeta) {
    for (const auto& item : items) {
        for (const auto& silaba : item.silabas())
            voces.emplace_back(VocesDelCurso::carpetaSilabas, silaba.voz());
        voces.emplace_back(carpeta, item.texto());
    }
}

// The set only remembers what has been seen; the vector keeps the order, so the first appearance
// of a voice decides its place.
std::vector<VozIncorporada> sinRepetir(const std::vector<VozIncorporada>& voces) {
    std::set<VozIncorporada> vistas;
    std::vector<VozIncorporada> unicas;
    for (const auto& voz : voces)
        if (vistas.insert(voz).second) unicas.push_back(voz);
    return unicas;
}

} // namespace

std::vector<VozIncorporada> VocesDelCurso::deLeccion(const Leccion& leccion) {
    std::vector<VozIncorporada> voces;
    agregarSilabas(voces, leccion.silabas());
    agregarSilabas(voces, leccion.escuchar());
    agregarSilabas(voces, leccion.tarjetasOrdenar());
    agregarSilabas(voces, leccion.casillasOrdenar());
    agregarConSilabas(voces, leccion.palabras(), carpetaPalabras);
    agregarConSilabas(voces, leccion.oraciones(), carpetaOraciones);
    return sinRepetir(voces);
}

// Without an example word this is the same voice as the letter's guide in OtrosSonidos.
VozIncorporada VocesDelCurso::deLetra(const Letra& letra) {
    return {carpetaOtrosSonidos, letra.ejemplo().empty() ? letra.letra() : letra.nombreConEjemplo()};
}

std::vector<VozIncorporada> VocesDelCurso::todas(const BibliotecaDeContenido& biblioteca) {
    std::vector<VozIncorporada> voces;
    for (const auto& instruccion : OtrosSonidos::instrucciones())
        voces.emplace_back(carpetaOtrosSonidos, instruccion);
    for (const auto& planeta : biblioteca.planetas())
        for (const auto& leccion : planeta.lecciones()) {
            auto deEsta = deLeccion(leccion);
            voces.insert(voces.end(), deEsta.begin(), deEsta.end());
        }
    for (const auto& nombre : OtrosSonidos::todos(biblioteca))
        voces.emplace_back(carpetaOtrosSonidos, nombre);
    for (const auto& letra : biblioteca.letras())
        voces.push_back(deLetra(letra));
    return sinRepetir(voces);
}
