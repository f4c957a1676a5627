#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// "Ajustes", where a parent sets the app up: a stepped strip of pages (the
// background colour, upper or lower case, the letters' style, a moving or still
// background, the recorded voices), each choice stored at once and seen at once,
// over small planets circling the sun that follow the background choice live.
class AjustesScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Ajustes.data();
    static constexpr const char* stepKey = "PosicionMenuAjustes";
    static constexpr int pageCount = 7;

    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
