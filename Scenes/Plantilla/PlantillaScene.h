#pragma once

#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// The scene to copy when adding one (docs/ARCHITECTURE.md): the frame every scene
// stands on, a title, the parrot, one behaviour with its fields wired, and the way
// back home. It is no scene of the app. To make one: copy this folder to
// Scenes/<Family>/, rename the class and its files, add the scene's name to
// NombresDeEscenas and give the class `name` from it, add one line to
// SceneCatalog::addAll, and a test beside tests/scenes/TemplateSceneTest.cpp.
class PlantillaScene {
  public:
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
