#pragma once

#include <string>
#include <vector>

class CampoDeContenido;

// One multiplication table and its quiz scene ("TablaDel 2").
class TablaDeMultiplicar {
  public:
    static TablaDeMultiplicar leer(const CampoDeContenido& campo);

    int numero() const { return numero_; }
    const std::string& escena() const { return escena_; }
    // The answers to numero x 1 ... numero x 10, as the child types them.
    std::vector<std::string> respuestas() const;

  private:
    int numero_ = 0;
    std::string escena_;
};
