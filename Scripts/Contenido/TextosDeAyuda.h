#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of the first-use tutorials: each step's panel text, which is also the
// name of its voice among the "OtherSounds", so that a parent can record it.
class TextosDeAyuda {
  public:
    struct Paso {
        std::string nombre; // the step's name ("AyudaWelcome-1")
        std::string texto;
    };
    struct Tutorial {
        std::string titulo; // as the lesson editor lists it
        std::vector<Paso> pasos;
    };

    static const std::vector<Tutorial>& tutoriales();
    // The text of a step; an unknown step is a mistake of the scene that names it.
    static const std::string& texto(std::string_view paso);
};
