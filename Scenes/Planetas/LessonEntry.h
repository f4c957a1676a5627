#pragma once

#include "Scenes/Common/SteppedStrip.h"

class Leccion;

// One lesson on its planet's menu strip, named "EntradaLeccion (k)" after its
// 1-based place: a card with the lesson's title and total, its floating
// syllables, and for each of its tests the button that opens it and the bar of
// its progress; with the parents' course in order, closed until `previous` is done.
class LessonEntry {
  public:
    static perico::SceneObject& build(perico::Scene& scene, const SteppedStrip::Parts& strip,
                                      const Leccion& lesson, const Leccion* previous, int step);
};
