#pragma once

#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
class Behaviour;
} // namespace perico

// Whose turn it is to speak: nothing the app says is said over anything else.
// The tests' own clips, the spoken instructions and the first-use help say
// themselves through here, and whichever comes second waits for the one
// speaking: a screen's timeline asks `EsperaSuTurno` before a clip it plays by
// itself, a help step's voice and an instruction wait until all is quiet. Only
// the child's own action speaks at once, and it silences the guides first
// (`CallaGuias`): a touch says the help was heard.
class TurnoDeVoz {
  public:
    // `voz` plays now: the screen's clip whose turn it is, or the answer to a touch.
    static void Dice(perico::AudioPlayer& voz);
    // A guide's voice (a help step or an instruction) plays now; the child's action silences it.
    static void DiceGuia(perico::AudioPlayer& voz);
    // Some voice said through here is playing.
    static bool Ocupado();
    // For a clip a timeline plays by itself: while another object's voice speaks
    // the behaviour's `llamada` is called again a moment later, and this says true.
    static bool EsperaSuTurno(perico::Behaviour& quien, const std::string& llamada);
    // The child acted: the guides speaking stop.
    static void CallaGuias();

  private:
    static void Anota(std::vector<perico::Ref<perico::AudioPlayer>>& lista, perico::AudioPlayer& voz);
    static bool AlgunaSuena(const std::vector<perico::Ref<perico::AudioPlayer>>& lista);

    static inline perico::ClassWide<std::vector<perico::Ref<perico::AudioPlayer>>> voces_;
    static inline perico::ClassWide<std::vector<perico::Ref<perico::AudioPlayer>>> guias_;
};
