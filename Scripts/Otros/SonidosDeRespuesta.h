#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"

#include <memory>

// The sounds that answer a child's move in the tests: a soft mistake sound for a
// wrong drop or touch, a pop for a right placement, at the effects volume of the
// shared app state. The tests call the class-wide operations; the scene that has
// the sounds holds one of these on an object with an audio player, and without
// one the calls stay silent.
class SonidosDeRespuesta : public perico::Behaviour {
  public:
    // Set by scene.
    std::shared_ptr<const perico::AudioClip> error;
    std::shared_ptr<const perico::AudioClip> colocada;

    static void Equivocada();
    static void Correcta();

    void onEnable() override;
    void onDisable() override;

  private:
    void Suena(const std::shared_ptr<const perico::AudioClip>& clip);

    static inline perico::ClassWide<SonidosDeRespuesta*> activo_{nullptr};
};
