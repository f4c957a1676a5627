#pragma once

#include "Scripts/Contenido/Leccion.h"
#include "Scripts/Contenido/PalabraIlustrada.h"

#include <string>
#include <vector>

class CampoDeContenido;

// A planet of the course: its lessons in menu order and its illustrated words.
class Planeta {
  public:
    static Planeta leer(const CampoDeContenido& campo);

    const std::string& nombre() const { return nombre_; }
    // The planet's lesson menu, "Nivel Neptuno" and so on.
    const std::string& escena() const { return escena_; }
    const std::vector<Leccion>& lecciones() const { return lecciones_; }
    const std::vector<PalabraIlustrada>& palabrasIlustradas() const { return palabrasIlustradas_; }
    // The syllables of all its lessons, each once, in course order: the syllables
    // shown while one of its scenes loads.
    std::vector<std::string> silabas() const;

  private:
    std::string nombre_;
    std::string escena_;
    std::vector<Leccion> lecciones_;
    std::vector<PalabraIlustrada> palabrasIlustradas_;
};
