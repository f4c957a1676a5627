#pragma once

#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VozIncorporada.h"

#include <string>
#include <vector>

class BibliotecaDeContenido;
class Leccion;
class Letra;

// Every voice the app speaks: each syllable, word and sentence of the lessons, the
// letters (alone and with their words), the words of the tables quiz and the
// parrot's fixed instructions.
class VocesDelCurso {
  public:
    static inline const std::string carpetaSilabas = "Syllables";
    static inline const std::string carpetaPalabras = "Words";
    static inline const std::string carpetaOraciones = "Sentences";
    static inline const std::string carpetaOtrosSonidos = "OtherSounds";

    static inline const std::string& repiteDespuesDeMi = OtrosSonidos::repiteDespuesDeMi;
    static inline const std::string& dondeDice = OtrosSonidos::dondeDice;
    static inline const std::string& escribe = OtrosSonidos::escribe;

    // Each voice once, in course order.
    static std::vector<VozIncorporada> todas(const BibliotecaDeContenido& biblioteca);
    static std::vector<VozIncorporada> deLeccion(const Leccion& leccion);
    // What the letters' board says for a letter: "eme, de mamá" where it has a word,
    // else its name alone, the voice named after the letter ("ñ").
    static VozIncorporada deLetra(const Letra& letra);
};
