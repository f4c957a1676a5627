#pragma once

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
class Slider;
class Text;
} // namespace perico
class DrawPathChecker;

// The letter carousel: one big letter at a time, in the case chosen in the settings,
// with the whole alphabet as a strip of guide letters above it. The slider and the
// arrows move through it; each change shows the new letter, turns its guide letter
// white, says it (only with a parent's recording named after the guide text, in
// "OtherSounds", whatever the recordings setting) and clears the trace score. The
// letter shown last is stored and shown again next time.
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
    static inline perico::ClassWide<int> contadorCambiaLetras{0};
    std::string claveGuardaPosicionUltimoElementoUsado;
    perico::Color colorLetraGuia;
    std::string otherSoundsFolder{ClavesGuardado::carpetaOtrosSonidos};

    void start() override;

    void MoveLettersWithSlider();
    void MoverAbcDerecha();
    void MoverAbcIzquierda();

  private:
    void CambiaLetra(int n);
    void CustomAudioCreatedByUser();
    void Reproduce(int indice);
    // The letters of the stored case: capitals, small letters, or none for any other value.
    std::vector<perico::Ref<perico::SceneObject>>* LetrasDelCaso();
    perico::Text& Guia(int indice) const;
    int Ultima() const;
};
