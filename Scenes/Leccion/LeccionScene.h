#pragma once

namespace perico {
class Scene;
class SceneLoader;
} // namespace perico
class BibliotecaDeContenido;
class Leccion;
class Planeta;

// One scene per lesson of the course, named by the lesson's scene name
// ("LeccionMaMeMiMoMu"). It holds the three tests, each with its finish screen, and
// InterruptorDECamaras keeps the one the lesson menu chose. Around them: the
// parrot, the back button and the options menu.
class LeccionScene {
  public:
    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course, const Planeta& planet,
                      const Leccion& lesson);
};
