#pragma once

#include "Scripts/Contenido/ParejaErre.h"
#include "Scripts/Contenido/SilabaConVoz.h"

#include <string>
#include <vector>

class CampoDeContenido;

// A sentence of the Write test: its text (words separated by one space, as its
// recording is named), its syllables in order and, aligned with them, the word ends.
class OracionConSilabas {
  public:
    // Fails when the syllables and the single spaces between words do not give the
    // text, or when an r pair points outside the sentence.
    static OracionConSilabas leer(const CampoDeContenido& campo);

    const std::string& texto() const { return texto_; }
    const std::vector<SilabaConVoz>& silabas() const { return silabas_; }
    // Entry i is the text up to syllable i (with the spaces before it) when a word ends
    // there and another follows, "" otherwise: after it the sentence takes one space.
    const std::vector<std::string>& finesDePalabra() const { return finesDePalabra_; }
    const std::vector<ParejaErre>& parejasErre() const { return parejasErre_; }

  private:
    void leerSilabas(const CampoDeContenido& campo);
    void leerParejas(const CampoDeContenido& campo);

    std::string texto_;
    std::vector<SilabaConVoz> silabas_;
    std::vector<std::string> finesDePalabra_;
    std::vector<ParejaErre> parejasErre_;
};
