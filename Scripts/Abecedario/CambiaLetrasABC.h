#pragma once

#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
class Slider;
class Text;
} // namespace perico
class DrawPathChecker;

// The letter carousel: one big letter at a time, in the case chosen in the settings,
// with the whole alphabet as a strip of guide letters above it. The slider and the
// arrows move through it; each change shows the new letter, turns its guide letter
// white, says it, wipes the board and clears the trace score, so that the stroke
// limit counts the letter shown alone. The letter shown last is stored and shown
// again next time.
//
// A letter says its built-in voice ("eme, de mamá", its picture shown by the board
// while it is said; "eñe" where the course has no word for it), unless a parent
// recorded it: a recording named after the guide text, in "OtherSounds", is said
// instead whatever the recordings setting, as it always was. The first time the
// board opens in a run, the parrot then says how to trace.
class CambiaLetrasABC : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> contenedorLetrasABC;
    perico::Ref<perico::SceneObject> contenedorLetras_abc;
    perico::Ref<perico::Slider> sliderMoveLetters;
    std::vector<perico::Ref<perico::SceneObject>> letrasABC;
    std::vector<perico::Ref<perico::SceneObject>> letras_abc;
    std::vector<std::shared_ptr<const perico::AudioClip>> audioClipLetras;
    perico::Ref<perico::SceneObject> ContenedorABCguia;
    perico::Ref<DrawPathChecker> drawVerifier;
    perico::Ref<DibujarLetrasABC> pizarra;
    static inline perico::ClassWide<int> contadorCambiaLetras{0};
    std::string claveGuardaPosicionUltimoElementoUsado;
    perico::Color colorLetraGuia;
    std::string otherSoundsFolder{ClavesGuardado::carpetaOtrosSonidos};
    // Set by scene: each letter's built-in voice, and the picture of its word (empty
    // where it has none), in the letters' order.
    std::vector<std::shared_ptr<const perico::AudioClip>> vocesLetras;
    std::vector<perico::Ref<perico::SceneObject>> dibujosLetras;
    // Set by scene: how to trace, said once in a run after the first letter.
    std::shared_ptr<const perico::AudioClip> vozInstruccion;
    // Set by scene: the parrot, who talks ("AnimSpeak") while a voice is said.
    perico::Ref<perico::SceneObject> perico;
    static inline perico::ClassWide<bool> instruccionDicha{false};

    CambiaLetrasABC();

    void start() override;

    void MoveLettersWithSlider();
    void MoverAbcDerecha();
    void MoverAbcIzquierda();

  private:
    void CambiaLetra(int n);
    void CustomAudioCreatedByUser();
    void Reproduce(int indice);
    void MuestraDibujo(int indice, float segundos);
    void OcultaDibujo();
    void DiceInstruccion();
    // Says `voz` on the own player (nothing for none, which still stops the one before).
    void Dice(const std::shared_ptr<const perico::AudioClip>& voz);
    void Calla();
    void CambiaAnimSpeak(bool hablando) const;
    perico::AudioPlayer* Reproductor() const;
    // The letters of the stored case: capitals, small letters, or none for any other value.
    std::vector<perico::Ref<perico::SceneObject>>* LetrasDelCaso();
    perico::Text& Guia(int indice) const;
    int Ultima() const;

    // The letters whose voice is the built-in one with a word: their picture shows.
    std::vector<bool> conDibujo_;
    int dibujoMostrado_ = -1;
};
