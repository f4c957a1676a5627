#pragma once

#include "platform/core/Scene.h"

class BibliotecaDeContenido;

// What every scene of the app stands on: the camera whose background takes the
// user's colour, the scene-load overlay that lives for the whole run (a later
// copy gives way to it), and a main canvas that takes the stored screen fit.
class SceneFrame {
  public:
    struct Parts {
        perico::SceneObject& camera;
        perico::SceneObject& canvas;
    };

    static Parts build(perico::Scene& scene, const BibliotecaDeContenido& course,
                       const std::string& canvasName);

    static perico::SceneObject& addCamera(perico::Scene& scene);
    // The advertising object, made once by the first scene; it survives every load.
    static void addAdvertising(perico::Scene& scene);
};
