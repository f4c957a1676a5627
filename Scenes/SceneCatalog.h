#pragma once

#include <string>

namespace perico {
class SceneLoader;
}
class BibliotecaDeContenido;

// Every scene of the app, by name, and the one the app starts with.
class SceneCatalog {
  public:
    static void addAll(perico::SceneLoader& loader);
    static std::string firstScene();
    // The course, read once from the content files.
    static const BibliotecaDeContenido& course();
};
