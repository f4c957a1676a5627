#pragma once

#include "Scripts/CrearEditarLecciones/LessonsInfo.h"

#include <string>
#include <vector>

class BibliotecaDeContenido;

// The lessons of the editor's list, in list order: the 40 lessons of the course,
// the syllables the tests say beyond the lessons' five, then the lessons of other
// sounds; each of these of at most as many names as the editor has slots.
class EditorLessons {
  public:
    static inline const std::string looseTitle = "Más sílabas";

    struct Entry {
        std::string title;
        std::string detail; // what the parent will record, in short
        LessonsInfo info;
    };

    static std::vector<Entry> from(const BibliotecaDeContenido& course);
};
