#pragma once

namespace perico {
class Scene;
class SceneLoader;
} // namespace perico
class BibliotecaDeContenido;

// "SistemaSolar", the entry to the reading course: a stepped strip of the eight
// planets, each a big button that opens its lesson menu, with its name and the
// bar of its lessons' average progress; behind them a sky that slides slowly with
// the strip, with the sun at its far end; the back button.
class SistemaSolarScene {
  public:
    static constexpr const char* name = "SistemaSolar";
    static constexpr const char* stepKey = "PosicionMenuSistemaSolar";

    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
