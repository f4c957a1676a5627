#pragma once

#include "platform/audio/AudioGroup.h"

// The parents' sound settings as stored, and the mixer set from them: the voices'
// and the effects' volumes (0 to 100 %) and the music's switch.
class AjustesDeSonido {
  public:
    // The stored volume of voices or effects; 100 when none is stored or it does not read.
    static int Volumen(perico::AudioGroup grupo);
    static void GuardaVolumen(perico::AudioGroup grupo, int porcentaje);
    static bool ConMusica();
    // Every group of the mixer at its stored volume, heard at once.
    static void Aplica();
};
