#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The parrot of a sentence stage of the Write test, on the parrot's button.
// Touched, it says "escribe" and dictates the sentence, syllable by syllable on two
// alternating players (or the parent's recording as one piece). When the child has
// completed the sentence it reads it again, writing it correctly as it reads, and
// then shows the button to the next stage. It also plays the nods and head shakes
// that the stage's tiles ask for.
class PericoDiceOracionHaEscribir : public perico::Behaviour {
  public:
    static constexpr std::uint8_t pedirAsiente = 1;
    static constexpr std::uint8_t pedirHabla = 2;
    static constexpr std::uint8_t pedirNiega = 3;
    static constexpr std::uint8_t pedirQuieto = 4;
    // The sentence has been written out: the parrot stays locked.
    static constexpr std::uint8_t oracionEscrita = 22;

    // The request to the parrot's flags: 1 nod, 2 speak, 3 shake, 4 stop; once
    // applied 1 becomes 11, 2 and 3 become 12 and 4 becomes 0.
    static inline perico::ClassWide<std::uint8_t> activaAnimacionPerico{0};
    // The child has touched the parrot in this stage: the tiles and the eraser are free.
    static inline perico::ClassWide<bool> tocoPericoEscribeOracion{false};
    // 0 assembling; 1 complete, to be written; k + 1 while syllable k is written; 22 written.
    static inline perico::ClassWide<std::uint8_t> cambiaColoresSilabasOracionCompleta{0};

    // Set by scene.
    perico::Ref<perico::SceneObject> animsPerico;
    std::shared_ptr<const perico::AudioClip> escribe;
    // Player A and player B; B also holds the sentence's recording.
    perico::Ref<perico::SceneObject> reproductoSilabaActual_Siguiente;
    perico::Ref<perico::SceneObject> reproductoSilabaSiguiente_Actual;
    std::vector<std::shared_ptr<const perico::AudioClip>> audioSilabaOpalabraOracion;
    std::vector<float> timeCombinacionEntreSilabas;
    std::vector<float> volumenDeCadaSilaba{1, 1, 1, 1, 1, 1};
    perico::Ref<perico::Text> textoOracionTerminada;
    std::vector<std::string> ordenSilabasCorrectasOracion;
    // Entry i is the text up to syllable i when a word ends there.
    std::vector<std::string> spaceInPalabrasCorrectas;
    bool esOracion2 = false;
    perico::Ref<perico::SceneObject> botonAjustesPlanet;
    perico::Ref<perico::SceneObject> BotonActivaSiguientePrueba;

    std::string sentenceFolder{ClavesGuardado::carpetaOraciones};
    bool isThereCustomAudio = false;
    std::string oracion;
    float speedShowText = 0;
    int letterCounter = 0;

    PericoDiceOracionHaEscribir();

    void awake() override;
    void onEnable() override;
    void update() override;

    // Bound to the parrot's button.
    void TocaPericoPreguntaOracion();
    // Reads and writes the completed sentence; the caller sets
    // cambiaColoresSilabasOracionCompleta to 1 first.
    void PlayOracionCompletada();

    // Seconds before the stage's next clip: 0 from the last syllable placed to the
    // end of the sentence's reading, none while the stage waits for the child.
    float SilencioPorDelante() const;
    // The parrot is saying the sentence: the dictation, or the reading of the sentence completed.
    bool Leyendo() const;

  private:
    void CustomAudioCreatedByUser();
    void AnimPericoInEscribeOracionTest();
    void PlaySonidoSilabaUnoOracion();
    void PlaySonidoSilabaDosOracion();
    void PlaySonidoSilabaTresOracion();
    void PlaySonidoSilabaCuatroOracion();
    void PlaySonidoSilabaCincoOracion();
    void PlaySonidoSilabaSeisOracion();
    void PlaySonidoSilabaSieteOracion();
    void PlaySonidoSilabaOchoOracion();
    void PlaySonidoSilabaNueveOracion();
    void PlaySonidoSilabaDiezOracion();
    // Syllable k (1 to 10) on its player, then the next member or the end of the speech.
    void PlaySonidoSilaba(std::size_t k);
    void muestraComoSeEscribeLaOracionCompleta(std::size_t k);
    void PlayCustomWordAudio();
    void ShowTextByAudioPlay();
    void DesactivaAnimSPEAKPerico();
    void DejaDeActivarDesactivarInteraccionConUsuario();

    bool EsUltimaSilaba(std::size_t k) const;
    void BotonUsable(const perico::Ref<perico::SceneObject>& objeto, bool usable) const;
    perico::AudioPlayer& Reproductor(const perico::Ref<perico::SceneObject>& objeto) const;

    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
