#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"

namespace perico {
class Scene;
}
class BibliotecaDeContenido;

// The parents' area, behind the welcome screen's gate: a stepped strip of pages
// like "Ajustes": the way to the lesson editor, a child's progress, the sound,
// screen, content, letters and pace settings, the daily time, the family's copy,
// the progress planet by planet, and the family's children.
class PadresScene {
  public:
    static constexpr const char* name = NombresDeEscenas::Padres.data();
    static constexpr const char* stepKey = "PosicionMenuPadres";
    // The strip's step of each page.
    static constexpr int grabarPage = 0, progressPage = 1, soundPage = 2, screenPage = 3, contentPage = 4,
                         letterPage = 5, pacePage = 6, timePage = 7, copyPage = 8;

    // "Grabar", the progress summary, the settings, a progress page per planet, then the children.
    static int pageCount(const BibliotecaDeContenido& course);
    static int childrenPage(const BibliotecaDeContenido& course);
    static void build(perico::Scene& scene, const BibliotecaDeContenido& course);
};
