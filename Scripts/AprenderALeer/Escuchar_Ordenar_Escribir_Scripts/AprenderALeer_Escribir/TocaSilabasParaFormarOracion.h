#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/DragHandler.h"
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
class TocaSilabasParaFormarOracion : public perico::Behaviour,
                                     public perico::DragHandler,
                                     public perico::ContactHandler {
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
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool animar = false;
    float time = 0;
    bool silabaCorrectaColocada = false;
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};
    bool empiezaArrastrar = true;
    bool permiteArrastrarSilaba = false;
    perico::Vec2 posInicialSilaba;

    TocaSilabasParaFormarOracion();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

    void AnimateObject();

  private:
    void CustomAudioCreatedByUser();
    void BuscaEreYerre();
    void Anima();
    void SiguePausa();
    void OnBeginDrag();
    void OnDrag(const perico::PointerEvent& event);
    void OnEndDrag();
    void dragStarted() override { OnBeginDrag(); }
    void dragged(const perico::PointerEvent& event) override { OnDrag(event); }
    void dragEnded() override { OnEndDrag(); }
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

    perico::Ref<perico::Image> fondo_;
    perico::Ref<perico::Text> texto_;
    perico::Ref<perico::AudioPlayer> voz_;
    perico::Ref<perico::Collider2D> area_;
    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
