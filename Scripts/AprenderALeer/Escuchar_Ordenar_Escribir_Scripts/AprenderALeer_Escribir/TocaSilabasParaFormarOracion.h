#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/FichaArrastrable.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One syllable tile of a sentence stage of the Write test. Once the parrot has
// dictated, the child drags the tiles into the sentence box in order: the next
// syllable is appended (with a space where a word ends) and the parrot nods; any
// other tile costs a mistake, flies home and the parrot shakes its head. The last
// syllable has the parrot read and write the sentence.
//
// Two tiles showing the same text for the two sounds of r are partners: whichever
// is picked up sounds as the next place in the sentence needs.
//
// The tile has a background image, a child text, an audio player with its voice,
// a trigger box and a button.
class TocaSilabasParaFormarOracion : public FichaArrastrable {
  public:
    static constexpr std::string_view cajaOracionUno = "ImageContenedorOracionAformarUno";
    static constexpr std::string_view cajaOracionDos = "ImageContenedorOracionAformarDos";
    static constexpr std::uint8_t oracionCompleta = 22;

    // Index of the next expected syllable; 22 once the sentence is complete.
    static inline perico::ClassWide<std::uint8_t> interruptorCompruebaRespuesta{0};

    // Set by scene: the stage's parrot (with PericoDiceOracionHaEscribir), the r
    // partner if any, after how many placed syllables the partner's sound applies,
    // which sound comes first ("r" or "rr"), and the sentence's syllables and word ends.
    perico::Ref<perico::SceneObject> perico;
    perico::Ref<perico::SceneObject> ereYerreIgualEnTexto;
    int numeroElementoEspacioEntrepalabras = 0;
    std::string silabaAusarprimeroEreOerre;
    std::vector<std::string> OrdenSilabasCorrectas;
    std::vector<std::string> espacioEntrePalabrasCorrectasOracion;

    // The soft and the strong sound of the pair, found when the tile starts.
    std::shared_ptr<const perico::AudioClip> ere;
    std::shared_ptr<const perico::AudioClip> erre;

    TocaSilabasParaFormarOracion();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

  private:
    void BuscaEreYerre();
    // Picked up, it takes the sound the sentence needs and comes to the front; it
    // says its syllable only when it is the one asked.
    void dragStarted() override;
    void EligeEreOerre();
    void AgregaACaja(perico::SceneObject& caja);
    void desactivaSilabaCorrecta();
    void desactivaSilabaArrastrada();
    void completoOracion();
    void desactivaAnimacionpericoNo();

    // The syllable the sentence needs next, or none once it is complete.
    const std::string* SilabaEsperada() const;
    bool EsLaEsperada() const;
    float LargoDeVoz() const;
    perico::AudioPlayer& VozDe(const perico::SceneObject& ficha) const;

    bool habilitado_ = false;
};
