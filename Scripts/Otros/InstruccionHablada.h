#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace perico {
class AudioPlayer;
}

// Says a screen's instruction in the parrot's voice, for a child who cannot read
// it: once when the screen appears (`alAparecer`), or each time its text is
// touched (`Decir`). A parent's recording of the same name in "OtherSounds"
// takes the built-in voice's place when recorded voices are on. The parrot talks
// ("AnimSpeak") for the length of the clip. The screen's own sounds come first:
// a touch never starts the instruction where it would run into the screen's next
// clip, and when the child acts the instruction still speaking stops, and so does
// a first-use help step's voice.
//
// An instruction takes its turn like every voice (TurnoDeVoz): on appearing it
// waits until nothing is said, and a touch while something is said is ignored.
//
// The object carries its own audio player.
class InstruccionHablada : public perico::Behaviour {
  public:
    // Set by scene.
    std::string nombre;
    std::shared_ptr<const perico::AudioClip> voz;
    perico::Ref<perico::SceneObject> perico;
    bool alAparecer = false;
    // Seconds after appearing, to let the screen's own sound end first.
    float retraso = 0;
    // Spoken on appearing only the first time in a run of the app (a menu that
    // the child comes back to again and again).
    bool unaVezPorSesion = false;
    // Set by a screen with a timeline of its own: the seconds of quiet before its
    // next clip (0 while one plays). Unset, nothing of the screen's own is due.
    std::function<float()> silencioPorDelante;

    InstruccionHablada();

    void onEnable() override;

    // The action of a touch on the instruction: says it unless the parrot is
    // already talking or the screen's next clip is due before it would end.
    void Decir();

    // The child acted and the screen answers: the instruction or help step
    // speaking now, if any, stops so that the answer is heard alone.
    static void CedeLaPalabra();

  private:
    void Habla();
    void HablaAlAparecer();
    void Calla();
    void CambiaAnimSpeak(bool hablando) const;
    bool PericoHablando() const;
    bool CabeAntesDeLaProximaVoz() const;
    perico::AudioPlayer& Reproductor() const;

    static inline perico::ClassWide<std::set<std::string>> dichasEnLaSesion_;
    static inline perico::ClassWide<perico::Ref<InstruccionHablada>> hablando_;
    bool preparado_ = false;
};
