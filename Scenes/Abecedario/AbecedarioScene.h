#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"
#include "platform/core/Scene.h"

namespace perico {
class SceneLoader;
}
class BibliotecaDeContenido;

// Letter tracing: the drawing board with one big letter, the alphabet as a guide
// strip above it, the slider and arrows that move through it, the stroke colour
// panel, the score bar, the result button and its completion screen.
class AbecedarioScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Abecedario.data();
    // Stored: the last letter shown and the stroke colour.
    static constexpr const char* letterKey = "PosicionUltimaLetraABC";
    static constexpr const char* colourKey = "ColorTrazoLetrasABC";
    static constexpr int maxDraws = 5;

    static void addTo(perico::SceneLoader& loader, const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
