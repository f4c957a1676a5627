#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <memory>

class DrawPathChecker;

// What the parrot says when the child taps "¡Listo!": a cheer for a letter traced
// whole (the completion screen shows 100 %), and a gentle word when nothing is
// traced yet (the screen stays shut, so the tap is not met with silence). Bound
// after the checker's `CheckCompleteDraw`; the object carries its own audio player.
class VozDelResultado : public perico::Behaviour {
  public:
    // Set by scene.
    perico::Ref<DrawPathChecker> drawVerifier;
    std::shared_ptr<const perico::AudioClip> vozFelicita;
    std::shared_ptr<const perico::AudioClip> vozSinTrazo;

    void ComentaResultado();

  private:
    void Dice(const std::shared_ptr<const perico::AudioClip>& voz);
};
