#pragma once

#include "platform/core/Scene.h"

class Leccion;
class RepiteDespuesDeMi;

// The Listen test group ("objetosEscuchar"): the instruction, whose gentle bounce
// stops when the first card grows, and the lesson's ten Listen cards in two rows.
// Built inactive; the test starts when the group is chosen.
class ListenGroup {
  public:
    struct Parts {
        perico::SceneObject& group;
        RepiteDespuesDeMi& test;
    };

    static Parts build(perico::Scene& scene, perico::SceneObject& parent, const Leccion& lesson,
                       perico::SceneObject& parrot);
};
