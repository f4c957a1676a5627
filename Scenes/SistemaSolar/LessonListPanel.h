#pragma once

#include "Scenes/Common/SteppedStrip.h"

class MostrasListaDeLeccionesEnCadaPlaneta;
class Planeta;

// Beside a planet of the solar system's strip: the round button that opens the
// panel of the planet's lessons, and the panel itself, hidden to begin with,
// which grows over the planet from nothing.
class LessonListPanel {
  public:
    // The button goes in the planet's slot; the panel is laid over every slot, so
    // build the panels after all the planets.
    static MostrasListaDeLeccionesEnCadaPlaneta& addButton(perico::Scene& scene, perico::SceneObject& slot,
                                                           const Planeta& planet);
    static void addPanel(perico::Scene& scene, const SteppedStrip::Parts& strip, const Planeta& planet,
                         int step, MostrasListaDeLeccionesEnCadaPlaneta& list);
};
