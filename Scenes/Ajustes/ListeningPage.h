#pragma once

#include "Scenes/Common/SteppedStrip.h"

// "Perico me escucha": a switch that a grown-up holds for two seconds (the
// editor's gate) to turn listening in the Listen test on or off, its state, and
// what the microphone is used for.
class ListeningPage {
  public:
    static constexpr const char* heading = "Perico me escucha";
    static constexpr const char* privacyNote =
        "Perico oye si tu hijo repite cada sílaba. El sonido se examina en la memoria, unos pocos "
        "segundos cada vez; no se guarda ni se envía nada.";

    static void build(perico::Scene& scene, const SteppedStrip::Parts& strip, int step);
};
