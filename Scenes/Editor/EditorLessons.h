#pragma once

#include "Scripts/CrearEditarLecciones/LessonsInfo.h"

#include <string>
#include <vector>

class BibliotecaDeContenido;

// The lessons of the editor's list, in list order: the 40 lessons of the course,
// then the lessons of other sounds, each of at most as many names as the editor
// has slots.
class EditorLessons {
  public:
    struct Entry {
        std::string title;
        std::string detail;   // what the parent will record, in short
        LessonsInfo info;
    };

    static std::vector<Entry> from(const BibliotecaDeContenido& course);
};
