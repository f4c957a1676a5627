#pragma once

#include "platform/core/Behaviour.h"

#include <string>

// Says a help step's panel aloud once the step appears: the built-in voice, or
// the parent's "OtherSounds" recording of the same name when the setting is on.
// It waits its turn (TurnoDeVoz): what the screen is saying ends first, and a
// short quiet after it, so that a clip following on does not come in over it.
// Sits beside the step's audio player; the player stops when the step goes.
class VozDelPasoDeAyuda : public perico::Behaviour {
  public:
    // Set by scene: the panel's text, which names the voice.
    std::string nombre;
    // Seconds of quiet before the step speaks.
    float silencioPrevio = 0.3f;

    void start() override;
    // Each showing of the step says it once: a tutorial played again says it again.
    void onEnable() override;
    void update() override;

  private:
    bool dicha_ = false;
    float callado_ = 0;
};
