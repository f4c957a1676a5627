#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>

// A stage that waits for the parrot to be touched (a dictation, the table quiz)
// shows its tiles or keys dimmed and says nothing until then: a child who does not
// know to touch it would sit in silence. After a few quiet seconds with the parrot
// usable, Perico asks for the touch once, in his voice (a parent's recording of the
// same name when the setting is on), and his button pulses gently until touched.
//
// The object carries its own audio player.
class PideTocarAPerico : public perico::Behaviour {
  public:
    static constexpr float amplitudPulso = 0.06f;
    static constexpr float periodoPulso = 1.2f;

    // Set by scene: the parrot's button, what pulses, the line and its name.
    perico::Ref<perico::Button> boton;
    perico::Ref<perico::SceneObject> pulsa;
    std::shared_ptr<const perico::AudioClip> voz;
    std::string nombre;
    float segundosDeEspera = 5;

    void start() override;
    void update() override;

    // Bound to the parrot's button: the child found it.
    void Tocado();

  private:
    bool Usable() const;
    void Escala(float escala) const;

    float quieto_ = 0;
    float pulso_ = 0;
    bool pidiendo_ = false;
    bool tocado_ = false;
};
