#pragma once

#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// The scene-load overlay: one object that survives every load, covers the screen
// with a message while a scene changes and plays the soundtrack. Every scene adds
// it, so that a run may start in any scene; a later copy destroys itself.
class Overlay {
  public:
    static perico::SceneObject& add(perico::Scene& scene, const BibliotecaDeContenido& course);
};
