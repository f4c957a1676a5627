#pragma once

#include "platform/core/Scene.h"

class Leccion;
class PreguntaElNombreDeLasSilabasQueDebeTocar;

// The Order test group ("objetosOrdenar"): first the drag stage, then, on the
// parrot face "Carita" that the last card brings up, the touch stage. Built inactive.
class OrderGroup {
  public:
    struct Parts {
        perico::SceneObject& group;
        PreguntaElNombreDeLasSilabasQueDebeTocar& question;
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const Leccion& lesson,
                       perico::SceneObject& parrot);
};
