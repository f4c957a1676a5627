#pragma once

#include "Scenes/Editor/EditorLessons.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Scene.h"

#include <string>
#include <vector>

class BibliotecaDeContenido;
class EditLessonManager;
class SalirSinGuardar;

// "CrearEditarLecciones": the lesson editor. On the left the list of lessons, on
// the right the nine slots (five syllables, two words, two sentences; the lessons
// of other sounds use them from the first), each with its box, a record button,
// a play button and a slider; the progress bar and the save button above them; the
// microphone dialog over everything while no microphone can record, and the
// question before recordings not saved are lost.
class EditorScene {
  public:
    static inline const std::string name{NombresDeEscenas::CrearEditarLecciones};

    struct Parts {
        EditLessonManager& manager;
        SalirSinGuardar& leave; // asks before the lesson's staged recordings go
    };

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
    // The editor's objects over `canvas` for these lessons: the list, the slots,
    // the progress bar, the save button, the review prompt and the dialogs.
    static Parts addEditor(perico::Scene& scene, perico::SceneObject& canvas,
                           const std::vector<EditorLessons::Entry>& lessons);
};
