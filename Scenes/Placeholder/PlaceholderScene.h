#pragma once

#include <string>

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// A scene whose activities are still to come: its title and a way back, so that
// every button of the app leads somewhere and the scene-load cover comes down.
class PlaceholderScene {
public:
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course, const std::string& title);
};
