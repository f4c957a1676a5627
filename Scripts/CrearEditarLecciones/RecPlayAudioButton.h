#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
class Image;
} // namespace perico

// A record button or a play button of one slot of the editor (the scene binds
// RecAudio or PlayAudio to it). Recording keeps the new voice under its staging
// name until the lesson is saved; playing prefers that staged voice to the saved
// one. While either runs, every other button of the editor is locked, and the
// slot's slider shows how far it has gone.
class RecPlayAudioButton : public perico::Behaviour {
  public:
    static constexpr perico::Color32 colorGrabado{244, 67, 54, 255};
    static constexpr perico::Color32 colorReproduciendo{0, 200, 67, 255};
    static constexpr perico::Color32 colorConGrabacion{0, 230, 118, 255};

    perico::Ref<perico::Text> silabaPalabraOracionText;
    // Set by scene: where the editor tells the parent that a recording held no sound,
    // or no voice.
    perico::Ref<perico::Text> aviso;
    static inline const std::string avisoSinSonido = "No se oye nada. ¿Está conectado el micrófono?";
    static inline const std::string avisoSinVoz =
        "No se oye ninguna voz. Graba otra vez, más cerca del micrófono.";
    std::string syllableWordSentence;
    perico::Ref<perico::Slider> audioProgresSlider;
    int lenghtSecRec = 1;
    std::string tempPath;
    std::vector<perico::Ref<perico::Button>> allPlayRecButtons;
    bool isPlaying = false;
    bool isRecording = false;
    float startTimeRec = 0;
    float savedAudioLegth = 0;

    void awake() override;
    void update() override;

    void RecAudio();
    void PlayAudio();

  private:
    void checkIfAudioIsAlreadySaved();
    void ActualizaReproduccion();
    void ActualizaGrabacion();
    void TerminaGrabacion();
    void BloqueaLosDemas();
    void DesbloqueaTodos();
    void PintaBoton(perico::Color32 color);
    void PintaRelleno(perico::Color32 color, perico::Slider::Direction direccion);
    void PonBarra(float valor);
    std::string TextoDelItem() const;

    perico::Ref<perico::AudioPlayer> reproductor_;
    perico::Ref<perico::Image> imagen_;
    perico::Ref<perico::Button> boton_;
};
