#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandler.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The circle in the middle of a lesson entry: when a floating syllable picture
// drifts into it, it says the syllable's name and, half a second after the name,
// pushes the picture out again if it is still inside. The object has a trigger
// area and an audio player.
class DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet : public perico::Behaviour,
                                                              public perico::ContactHandler {
  public:
    // The five pictures of an entry; a name's place is the picture's number.
    static constexpr std::array<std::string_view, 5> nombresImagenesSilabas{
        "ImageSilabaUno", "ImageSilabaDos", "ImageSilabaTres", "ImageSilabaCuatro", "ImageSilabaCinco"};

    DiceNameSilabaAlUbicarlaEnenMedioCirculoNivelInPlanet();

    // Set by scene: the syllables' voices and names, by picture number.
    std::vector<std::shared_ptr<const perico::AudioClip>> audioSilabas =
        std::vector<std::shared_ptr<const perico::AudioClip>>(nombresImagenesSilabas.size());
    std::vector<std::string> syllablesName = std::vector<std::string>(nombresImagenesSilabas.size());

    std::string syllableFolder = "Syllables";
    // The syllable that last entered is still inside.
    bool aplicarFuerza = true;
    // The trigger area that last entered.
    perico::Ref<perico::Collider2D> silabaUbicada;

    void onEnable() override;
    void onTriggerEnter2D(perico::Collider2D& other) override;
    void onTriggerExit2D(perico::Collider2D& other) override;

  private:
    static std::optional<std::size_t> NumeroDeImagen(std::string_view nombre);

    void CustomAudioCreatedByUser();
    void DiceSilaba(std::size_t numero);
    void impulsarSilabaDespuesDeDecirSuNombre();

    bool preparado_ = false;
};
