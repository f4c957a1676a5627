#pragma once

#include "platform/math/Vec2.h"

#include <string>
#include <vector>

class CampoDeContenido;

// A letter of the alphabet, its name as it is said ("b", "be"), a word to say it
// with, and the strokes a
// child traces for it in capitals and in small letters. A stroke is an open line
// in the order and direction it is written; its points are in units of a grid in
// which the capitals stand 1000 high on the baseline (y = 0), the small letters'
// body is 500 high and descenders reach -500. The points come evenly spaced, at most
// `separacionPuntos` apart, so that checkpoints laid on them fall evenly; the
// corners of the drawing are kept.
class Letra {
  public:
    using Trazo = std::vector<perico::Vec2>;

    static constexpr float separacionPuntos = 40;
    // A turn sharper than this (degrees) is a corner.
    static constexpr float anguloEsquina = 35;

    static Letra leer(const CampoDeContenido& campo);

    const std::string& letra() const { return letra_; }
    const std::string& nombre() const { return nombre_; }
    // A word of the course that starts with the letter and has a picture ("mamá"
    // for m), or empty: the parrot says the letter with it.
    const std::string& ejemplo() const { return ejemplo_; }
    // What the parrot says when the letter is shown: "eme, de mamá", or the name alone.
    std::string nombreConEjemplo() const;
    const std::vector<Trazo>& trazosMayuscula() const { return mayuscula_; }
    const std::vector<Trazo>& trazosMinuscula() const { return minuscula_; }
    const std::vector<Trazo>& trazos(bool mayuscula) const { return mayuscula ? mayuscula_ : minuscula_; }

    // A line through `puntos` with its points spread evenly between its corners.
    static Trazo Remuestrear(const Trazo& puntos, float separacion = separacionPuntos);

  private:
    static std::vector<Trazo> leerTrazos(const CampoDeContenido& campo);

    std::string letra_;
    std::string nombre_;
    std::string ejemplo_;
    std::vector<Trazo> mayuscula_;
    std::vector<Trazo> minuscula_;
};
