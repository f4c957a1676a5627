#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/EscuchaAlNino.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/animation/Curve.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
}

// The Listen test. The parrot asks the child to repeat after it, then the ten
// syllable cards come up one by one, each growing while its syllable is spoken;
// the parrot asks again before the sixth. Nothing is scored: after the tenth card
// the finish screen is shown, and its reward does the rest. While the options
// menu is open the test holds still: the voice speaking stops, the card stops
// growing, and nothing comes next until the menu closes, when the card stopped
// is said again.
//
// The object carries its own audio player (for the Repite voice) and an animation
// controller that is switched off once the cards start to grow.
class RepiteDespuesDeMi : public perico::Behaviour {
  public:
    static constexpr std::size_t numeroDeSilabas = 10;

    // Pending request to the parrot, taken up in the next frame: 0 none, 1 start
    // speaking, 2 stop speaking.
    static inline perico::ClassWide<std::uint8_t> animPerico{0};
    // The card growing now; raised when it reaches full size, so 10 at the end.
    static inline perico::ClassWide<int> numeroDeSilaba{0};

    // Set by scene. Each card has a background image, a child text with its
    // syllable and its own audio player whose clip is the syllable's voice.
    std::vector<perico::Ref<perico::SceneObject>> Silabas =
        std::vector<perico::Ref<perico::SceneObject>>(numeroDeSilabas);
    std::shared_ptr<const perico::AudioClip> Repite;
    perico::Ref<perico::SceneObject> animadorPerico;
    perico::Ref<perico::SceneObject> pantallaTerminaPrueba;
    perico::Ref<perico::SceneObject> BotonAjustes;
    // The ear that waits for the child after each syllable, when a parent has turned
    // it on; without it (or with the microphone closed) the test keeps its own timing.
    perico::Ref<EscuchaAlNino> oido;

    // The colour drawn for the card being coloured.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};

    perico::Curve animCurvaEscalaSilaba;
    bool animar = false;
    // The growth clock, in curve units: three per second.
    float time = 0;

    RepiteDespuesDeMi();

    void onEnable() override;
    void update() override;

    // Seconds before the test's next clip (the parrot's request, the next card's
    // syllable or the finish screen's cheer); 0 while one of them plays.
    float SilencioPorDelante() const;

  private:
    std::string vistaPausa_;
    bool enPausa_ = false;
    perico::Ref<perico::AudioPlayer> cortada_;
    static inline const std::string& nombreRepite = OtrosSonidos::repiteDespuesDeMi;
    // From the last call after the tenth card to the finish screen.
    static constexpr float esperaPantallaFinal = 1;

    void CustomAudioCreatedByUser();
    void PreparaSilaba(perico::SceneObject& silaba);
    void RepeatAfterMe();
    void ShowNextSilaba();
    void animadorEscalaSilabaConoce(float escalaInicialSilaba, float escalaFinalSilaba,
                                    float tiempoDuracionAnim);
    void AnimaEscalaSilaba();
    // After a card has reached full size: the next step, at its time or after the child.
    void SiguePaso(const std::string& llamada);
    void AnimaPerico();
    void DetieneAnimSpeakPerico();
    void VigilaMenuDeOpciones();
    // A step of the timeline due now waits while the menu is open or someone else speaks.
    bool Espera(const std::string& llamada);
    void MuestraPantallaTerminaPrueba();
    // Every call that brings a sound is scheduled here, so the next one's time is known.
    void Programa(const std::string& llamada, float segundos);

    perico::SceneObject& Silaba(int indice) const;
    static perico::AudioPlayer& Voz(const perico::SceneObject& objeto);
    static float Longitud(const std::shared_ptr<const perico::AudioClip>& clip);

    bool preparado_ = false;
    // On the engine's clock; none once the finish screen is shown.
    double proximaVoz_ = std::numeric_limits<double>::infinity();
};
