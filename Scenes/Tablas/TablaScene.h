#pragma once

namespace perico {
class Scene;
class SceneLoader;
} // namespace perico
class BibliotecaDeContenido;
class TablaDeMultiplicar;

// The quiz of one table ("TablaDel 1" ... "TablaDel 10"): the parrot that asks,
// with the bubble the child touches to hear the question; on the board the ten
// numbers that drop into the sum when asked, the two pass markers, the answer box,
// the pencil of the typing hint and the keypad; the finish screen with the stars,
// the options menu and the back button to the tables menu.
class TablaScene {
  public:
    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course,
                      const TablaDeMultiplicar& table);
};
