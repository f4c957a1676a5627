#pragma once

#include "platform/core/Scene.h"

class Leccion;
class PreguntaElNombreDeLasSilabasQueDebeTocar;

// The touch stage of the Order test, on the parrot-face object "Carita" that the
// drag stage brings up: a board over the finished ring, the ten syllable buttons
// (button k and button 9 - k say the same), and a touch area over the parrot with a
// bubble that asks again. Built inactive.
class OrderTouchStage {
  public:
    struct Parts {
        perico::SceneObject& carita;
        PreguntaElNombreDeLasSilabasQueDebeTocar& question;
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& group, const Leccion& lesson,
                       perico::SceneObject& parrot);
};
