#pragma once

#include <string>

class CampoDeContenido;

// A syllable as the child sees it and the name of the voice that says it. The two
// differ only where the sound does not follow the letters alone: the strong r at the
// start of a word is written ra but sounds like the rra of perro.
class SilabaConVoz {
  public:
    SilabaConVoz(std::string texto, std::string voz);
    // "ma", or {"texto": "ra", "voz": "rra"}.
    static SilabaConVoz leer(const CampoDeContenido& campo);

    const std::string& texto() const { return texto_; }
    const std::string& voz() const { return voz_; }

  private:
    std::string texto_;
    std::string voz_;
};
