#pragma once

#include "platform/core/Behaviour.h"

#include <string>

// Says a help step's panel aloud when the step appears: the built-in voice, or
// the parent's "OtherSounds" recording of the same name when the setting is on.
// Sits beside the step's audio player; the player stops when the step goes.
class VozDelPasoDeAyuda : public perico::Behaviour {
  public:
    // Set by scene: the panel's text, which names the voice.
    std::string nombre;

    void start() override;
};
