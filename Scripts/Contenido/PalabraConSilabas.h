#pragma once

#include "Scripts/Contenido/SilabaConVoz.h"

#include <string>
#include <vector>

class CampoDeContenido;

// A word of the Write test and the syllables it is formed from, in order.
class PalabraConSilabas {
  public:
    // Fails when the syllables do not spell the word.
    static PalabraConSilabas leer(const CampoDeContenido& campo);

    const std::string& texto() const { return texto_; }
    const std::vector<SilabaConVoz>& silabas() const { return silabas_; }

  private:
    std::string texto_;
    std::vector<SilabaConVoz> silabas_;
};
