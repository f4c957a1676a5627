#pragma once

#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Otros/VigiaMenuDeOpciones.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
class Button;
} // namespace perico

// The touch stage of the Order test, on the parrot-face button that the drag stage
// brings up. Ten syllable buttons hold five syllables mirrored (button k and
// button 9 - k say the same); after shuffling them the parrot asks "where does it
// say" and a syllable, question k asking the syllable of button k. A right touch
// (either copy) removes that button and the parrot nods; a wrong one makes it
// shake its head and counts a mistake. After ten right touches the finish screen
// comes up. Touching the parrot asks the current question again.
//
// The object has its own button and the audio player the questions are spoken on.
class PreguntaElNombreDeLasSilabasQueDebeTocar : public perico::Behaviour {
  public:
    static constexpr std::size_t numeroDeSilabas = 10;
    static constexpr std::size_t silabasDistintas = 5;

    // The syllable button touched and not yet judged; "" when none.
    static inline perico::ClassWide<std::string> NameSilabaTocadaAprende;

    // Set by scene: the ten syllable buttons in mirrored order, the question voice,
    // the voices of the syllables of buttons 0 to 4, the finish screen, the
    // settings button hidden at the end, and the parrot whose flags this sets.
    std::vector<perico::Ref<perico::SceneObject>> SilabasPreguntadasQueDebeTocar =
        std::vector<perico::Ref<perico::SceneObject>>(numeroDeSilabas);
    std::shared_ptr<const perico::AudioClip> AudioDondeDice;
    std::vector<std::shared_ptr<const perico::AudioClip>> AudioSilaba =
        std::vector<std::shared_ptr<const perico::AudioClip>>(silabasDistintas);
    perico::Ref<perico::SceneObject> PantallaTerminoTestAprende;
    perico::Ref<perico::SceneObject> BotonAjustePalnetAprende;
    perico::Ref<perico::SceneObject> animsPerico;

    // The shrinking of a removed button.
    bool animar = false;
    float time = 0;
    int numeroDeSilabaParaAnimarDesaparece = 0;
    // The buttons' world positions as the stage found them, the places of the shuffle.
    std::vector<perico::Vec3> posSilabasQueDebeTocar = std::vector<perico::Vec3>(numeroDeSilabas);
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};
    // The current question, 0 to 9; 10 once all are answered.
    std::uint8_t SayNameNextSilaba = 0;

    PreguntaElNombreDeLasSilabasQueDebeTocar();

    void awake() override;
    void onEnable() override;
    void update() override;

    // Bound to the parrot button's click; the stage also asks with it.
    void TocaPericoPreguntaSilabaOrdenar();

    // Seconds before the stage's next question or its finish screen: 0 while a
    // question is asked or due, none while the stage waits for the child.
    float SilencioPorDelante() const;

  private:
    static inline const std::string& nombreDondeDice = OtrosSonidos::dondeDice;

    void PreguntaEnSuTurno();
    void CustomAudioCreatedByUser();
    void posRandomSilabasPreguntadasEnSeccionOrdenar();
    void HabilitaBotonesSilabas();
    void PlayAudioSilanbaAtocar();
    void ActivaColliderCaritaAlterminarDePreguntar();
    void ComprobadorDeSilabaCorrectaAprende();
    void animPericoSi();
    void animPericoNo();
    void animPericoSinMove();
    void IncrementaValorSayNameNextSilaba();
    void AnimaSilabaDesaparece();
    void ActivaScreenTerminaPrueba();
    void DejaDeActivarDesactivarInteraccionConUsuario();

    // Writes the pause state and takes it back to "Null" 0.2 s later.
    void EnviaPausa(std::string_view estado);
    void EscribePausa(std::string_view estado);
    void VigilaMenuDeOpciones();
    // Drops the pending steps of the question being asked or about to be.
    void CancelaPregunta();
    void BanderasPerico(bool habla, bool si, bool no) const;
    // Plays a clip once and gives its length.
    float Reproduce(const std::shared_ptr<const perico::AudioClip>& clip);
    // The index of the button named `nombre` among the two copies asked now, or -1.
    int CopiaTocada(const std::string& nombre) const;
    perico::SceneObject& Silaba(std::size_t indice) const;

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> voz_;
    bool habilitado_ = false;
    // A question is being spoken; the next one is due after a right answer; the
    // options menu stopped a question that is to be asked again when it closes.
    bool preguntando_ = false;
    bool siguientePendiente_ = false;
    bool interrumpida_ = false;
    VigiaMenuDeOpciones menu_;
};
