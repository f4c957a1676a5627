#pragma once

#include "platform/core/Scene.h"
#include "platform/math/Color.h"

#include <string>

class BibliotecaDeContenido;
class loadLevel;
namespace perico {
class Camera;
}

// What every game scene stands on: a world camera whose background is the
// game's own sky (the user's colour is not applied here), the scene-load overlay,
// and the interface canvas with the stored screen fit.
class GameFrame {
  public:
    struct Parts {
        perico::SceneObject& camera;
        perico::Camera& view;
        perico::SceneObject& canvas;
    };

    static Parts build(perico::Scene& scene, const BibliotecaDeContenido& course, perico::Color sky,
                       float orthographicSize = 5);
    // The round back button, top left: straight to the games menu, which was
    // paid for once at the games button.
    static loadLevel& backButton(perico::Scene& scene, perico::SceneObject& canvas);
    // The game's one-line instruction, said by `parrot` when the game first starts
    // in a run of the app.
    static void instruction(perico::Scene& scene, perico::SceneObject& canvas, const std::string& voice,
                            perico::SceneObject& parrot);
};
