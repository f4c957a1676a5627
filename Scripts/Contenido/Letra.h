#pragma once

#include <string>

class CampoDeContenido;

// A letter of the alphabet and its name as it is said ("b", "be"). The tracing
// paths of the letter will join it here.
class Letra {
  public:
    static Letra leer(const CampoDeContenido& campo);

    const std::string& letra() const { return letra_; }
    const std::string& nombre() const { return nombre_; }

  private:
    std::string letra_;
    std::string nombre_;
};
