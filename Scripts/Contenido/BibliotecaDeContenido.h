#pragma once

#include "Scripts/Contenido/Letra.h"
#include "Scripts/Contenido/Planeta.h"
#include "Scripts/Contenido/TablasDeMultiplicar.h"

#include <filesystem>
#include <vector>

// The course content, read from the JSON files of one folder (Assets/content):
//   curso.json        {"planetas": [planet files in course order]}
//   <planeta>.json    a planet with its lessons and illustrated words
//   tablas.json       the multiplication tables and their spoken words
//   abecedario.json   the letters and their names
// Reading throws ErrorDeContenido naming the file and the field at the first fault.
class BibliotecaDeContenido {
  public:
    static BibliotecaDeContenido cargar(const std::filesystem::path& carpeta);
    // The content shipped with the app.
    static BibliotecaDeContenido cargarDeLaApp();

    const std::vector<Planeta>& planetas() const { return planetas_; }
    const TablasDeMultiplicar& tablas() const { return tablas_; }
    const std::vector<Letra>& letras() const { return letras_; }

    // The lesson whose scene has this name, or none.
    const Leccion* leccionDeEscena(const std::string& escena) const;
    // The lesson before this one in the course's order (planets, then their lessons), or none for the first.
    const Leccion* leccionAnterior(const Leccion& leccion) const;
    // The planet whose lesson menu, or one of whose lessons, is this scene, or none.
    const Planeta* planetaDeEscena(const std::string& escena) const;

  private:
    std::vector<Planeta> planetas_;
    TablasDeMultiplicar tablas_;
    std::vector<Letra> letras_;
};
