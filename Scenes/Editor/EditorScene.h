#pragma once

#include <string>

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// "CrearEditarLecciones": the lesson editor. On the left the list of lessons, on
// the right the nine slots (five syllables, two words, two sentences; the lessons
// of other sounds use them from the first), each with its box, a record button,
// a play button and a slider; the progress bar and the save button above them; the
// microphone dialog over everything while no microphone can record.
class EditorScene {
  public:
    static inline const std::string name = "CrearEditarLecciones";

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
