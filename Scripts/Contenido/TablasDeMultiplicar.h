#pragma once

#include "Scripts/Contenido/TablaDeMultiplicar.h"

#include <string>
#include <vector>

class CampoDeContenido;

// The multiplication tables and the names of the words their quiz speaks, which are
// also the names of a parent's recordings of them.
class TablasDeMultiplicar {
  public:
    static TablasDeMultiplicar leer(const CampoDeContenido& campo);

    const std::vector<TablaDeMultiplicar>& tablas() const { return tablas_; }
    // "1" to "10": the table number and the multiplied numbers.
    const std::vector<std::string>& numeros() const { return numeros_; }
    const std::string& por() const { return por_; }
    const std::string& bien() const { return bien_; }
    const std::string& no() const { return no_; }

  private:
    std::vector<TablaDeMultiplicar> tablas_;
    std::vector<std::string> numeros_;
    std::string por_;
    std::string bien_;
    std::string no_;
};
