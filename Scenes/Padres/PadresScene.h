#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The parents' area, behind the welcome screen's gate: a stepped strip of pages
// like "Ajustes": the way to the lesson editor, the child's progress, the sound,
// screen and content settings, the daily time, the family's copy, and the
// progress planet by planet.
class PadresScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Padres.data();
    static constexpr const char* stepKey = "PosicionMenuPadres";
    // The strip's step of each page.
    static constexpr int grabarPage = 0, progressPage = 1, soundPage = 2, screenPage = 3, contentPage = 4,
                         letterPage = 5, pacePage = 6, timePage = 7, copyPage = 8;

    // "Grabar", the progress summary, the settings, then a progress page per planet.
    static int pageCount(const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);

  private:
    static constexpr int settingsPages = 7;
};
