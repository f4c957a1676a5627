#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

// A word formed in the Write test's words stage, a button that says itself: the
// syllables one after the other on two alternating players (the next one starts a
// little before the last one ends), each written out as it sounds; or the parent's
// recording of the word, written letter by letter over its length. While it speaks
// it holds every button of the scene, the tiles and itself included.
//
// The object has a button and at least two audio players on it or its children.
class DiceNameAtocarPalabraFormada : public perico::Behaviour {
  public:
    std::string wordFolder{ClavesGuardado::carpetaPalabras};
    bool isThereCustomAudio = false;
    // Seconds between two letters while the recording plays.
    float speedShowText = 0;
    std::string word;
    int letterCounter = 0;

    // Set by scene: the syllables' voices and texts in order (one to five), where the
    // word is shown, and for each syllable how long before its end the next one
    // starts and its volume.
    std::vector<std::shared_ptr<const perico::AudioClip>> audioSilabasPalabra;
    perico::Ref<perico::Text> textoPalabraFormada;
    std::vector<std::string> silabasPalabraTerminada;
    std::vector<float> retrasoNextSilaba;
    std::vector<float> volumenDeCadaSilaba{1, 1};

    DiceNameAtocarPalabraFormada();

    void awake() override;
    void onEnable() override;
    void update() override;

    // Bound to the word's button.
    void ReproduceAudioPalabraAlTocarImagen();

  private:
    void CustomAudioCreatedByUser();
    void PlayCustomWordAudio();
    void ShowTextByAudioPlay();
    void playAudioSilabaUnoPalabra();
    void playAudioSilabaDosPalabra();
    void playAudioSilabaTresPalabra();
    void playAudioSilabaCuatroPalabra();
    void playAudioSilabaCincoPalabra();
    // Syllable k (1 to 5) on its player, then the next member or the release.
    void playAudioSilaba(std::size_t k);
    void activaColliderPalabrasFormadas();
    void bloqueaEntrarASwitch();

    perico::AudioPlayer& Reproductor(std::size_t indice) const;

    perico::Ref<perico::Button> boton_;
    std::vector<perico::Ref<perico::AudioPlayer>> reproductores_;
    bool habilitado_ = false;
};
