#pragma once

namespace perico {
class Scene;
class SceneLoader;
} // namespace perico
class BibliotecaDeContenido;
class Planeta;

// A planet's lesson menu ("Nivel Neptuno" ... "Nivel Mercurio"): the planet's
// name over a stepped strip of its lessons, each with its floating syllables,
// its progress bars and the buttons that open its Listen, Order and Write tests;
// the back button.
class PlanetMenuScene {
  public:
    // One scene for each planet of the course.
    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course, const Planeta& planet);
};
