#pragma once

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "tests/support/TestEngine.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace perico {
class AnimationController;
class AudioPlayer;
class RectTransform;
class ScrollView;
class UiSystem;
} // namespace perico

namespace perico::test {

// A stepped menu of four steps 810 units apart, as a planet menu lays it out: a
// scroll view with a horizontal bar, the strip, the step sound, and optionally the
// solar-system container. One interface unit is one pixel.
class SteppedMenu {
  public:
    static constexpr const char* clave = "PosicionMenuNeptuno";
    static inline const std::vector<float> pasos{0, -810, -1620, -2430};
    static constexpr float anchoTira = 3240;

    struct Setup {
        std::optional<int> pasoGuardado; // under the menu's key
        int ayuda = 0;                   // "AyudaMenuPlanetaNeptuno"
        float diferencia = 0;            // "diferenciaParaEscalarContenido"
        bool contenedor = false;
        float duracion = 1;
    };
    // A menu opened on a step of its own, with the guided help begun.
    static Setup enPaso(int paso) { return {paso, 1}; }

    SteppedMenu();
    explicit SteppedMenu(const Setup& setup);

    UiSystem& ui();
    float x() const;

    // The finger goes down in the middle of the strip.
    void press();
    // One frame per entry; each entry holds the horizontal moves of that frame.
    void move(std::initializer_list<std::initializer_list<float>> frames);
    // A slow drag (2 units a frame) over `distance`, then a rest.
    void dragSlowly(float distance);
    void wait(int frames);
    void release();
    // Enough frames for any easing to end.
    void settle();

    TestEngine test;
    MoveNivelesLeccionesDelPlaneta* menu = nullptr;
    ScrollView* view = nullptr;
    RectTransform* strip = nullptr;
    AudioPlayer* sound = nullptr;
    AnimationController* bar = nullptr;
    SceneObject* container = nullptr;

  private:
    void build(Scene& scene, const Setup& setup);

    Vec2 finger_{640, 360};
};

} // namespace perico::test
