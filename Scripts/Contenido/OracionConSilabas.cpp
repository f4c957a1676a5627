/*
 * Reads a sentence and proves that its syllables spell it. The text is checked for single spaces
 * first, because leerSilabas steps over exactly one space at each word end. The r pairs come last,
 * as their places are checked against the syllables already read.
 */
#include "Scripts/Contenido/OracionConSilabas.h"

#include "Scripts/Contenido/CampoDeContenido.h"

OracionConSilabas OracionConSilabas::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"texto", "silabas", "parejasErre"});
    OracionConSilabas oracion;
    auto texto = campo.campo("texto");
    oracion.texto_ = texto.texto();
    if (oracion.texto_.front() == ' ' || oracion.texto_.back() == ' ' ||
        oracion.texto_.find("  ") != std::string::npos)
        texto.fallar("las palabras van separadas por un solo espacio, sin espacios al principio ni al final");
    oracion.leerSilabas(campo.campo("silabas"));
    if (auto parejas = campo.campoOpcional("parejasErre")) oracion.leerParejas(*parejas);
    return oracion;
}

// Walks the text along the syllables: each syllable must come next in it, and between
// two syllables there is either nothing or exactly one space, which ends a word.
void OracionConSilabas::leerSilabas(const CampoDeContenido& campo) {
    std::size_t posicion = 0;
    for (const auto& elemento : campo.elementos()) {
        silabas_.push_back(SilabaConVoz::leer(elemento));
        const auto& silaba = silabas_.back().texto();
        // compare also differs when less text is left than the syllable needs. posicion never
        // passes the end of the text, so compare and substr cannot throw for it.
        if (texto_.compare(posicion, silaba.size(), silaba) != 0)
            elemento.fallar("«" + silaba + "» no sigue en «" + texto_ + "» tras «" +
                            texto_.substr(0, posicion) + "»");
        posicion += silaba.size();
        bool finDePalabra = posicion < texto_.size() && texto_[posicion] == ' ';
        // For «la rana» as la, ra, na the entries are "la", "", "": the last word ends without a
        // space and gets none. One entry per syllable keeps both lists aligned.
        finesDePalabra_.push_back(finDePalabra ? texto_.substr(0, posicion) : "");
        if (finDePalabra) ++posicion;
    }
    // Every syllable matched, but text is left over.
    if (posicion != texto_.size())
        campo.fallar("las sílabas forman solo «" + texto_.substr(0, posicion) + "» de «" + texto_ + "»");
}

void OracionConSilabas::leerParejas(const CampoDeContenido& campo) {
    for (const auto& elemento : campo.elementos()) {
        parejasErre_.push_back(ParejaErre::leer(elemento));
        // Checking segunda is enough: ParejaErre::leer has made sure that primera is smaller.
        if (parejasErre_.back().segunda() >= silabas_.size())
            elemento.fallar("la oración solo tiene " + std::to_string(silabas_.size()) + " sílabas");
    }
}
