#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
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
#include <string>
#include <string_view>


// One syllable tile of the Write test's words stage. The tiles come up one at a
// time; the child drags each onto its slot in the two words. A slot shows its
// syllable in the colour of the tile that belongs there, so of two tiles with the
// same text each fits only its own. A placed tile colours its slot and shrinks
// away; any other slot it meets, also on its way home, costs a mistake and sends
// it home. Two seconds after the last tile the button to the sentences appears.
//
// The tile has a background image, a child text, an audio player with its voice,
// a trigger area and a button. Every trigger area it can meet carries a child text.
class ArrastraSilabasParaFormarPalabra : public perico::Behaviour,
                                         public perico::DragHandler,
                                         public perico::ContactHandler {
  public:
    static constexpr std::string_view nombrePrimeraSilaba = "ImageSilabaArrastrarFormarPalabra (1)";

    // Tiles placed so far; set to 0 when the stage ends and by scene navigation.
    static inline perico::ClassWide<std::uint8_t> ActivadorNextsSilabas{0};

    // Set by scene: the tile's slot, the tile after it, the button to the sentence
    // stage, the tiles of the two words together, and what to show when this tile
    // vanishes (the formed word, after its last syllable).
    perico::Ref<perico::SceneObject> objetivoSilaba;
    perico::Ref<perico::SceneObject> nextSilabaEscribe;
    perico::Ref<perico::SceneObject> botonParaIraEscribirOracion;
    std::uint8_t numeroSilabasEnLasDosPalbras = 0;
    perico::Ref<perico::SceneObject> mostrarPalabraFormadaAnim;

    // The tile's colour, each channel 0 to 149.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool animar = false;
    // Animation clock: three units a second, so each animation takes a third of a second.
    float time = 0;
    bool silabaCorrectaColocada = false;
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};
    // Held by the finger, growing or shrinking; false while flying home.
    bool empiezaArrastrar = true;
    bool permiteArrastrarSilaba = true;
    perico::Vec2 posInicialSilaba;

    ArrastraSilabasParaFormarPalabra();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

    // Restarts the tile's animation.
    void AnimateObject();

  private:
    void CustomAudioCreatedByUser();
    void ColoreaSilaba();
    void OnBeginDrag();
    void OnDrag(const perico::PointerEvent& event);
    void OnEndDrag();
    void dragStarted() override { OnBeginDrag(); }
    void dragged(const perico::PointerEvent& event) override { OnDrag(event); }
    void dragEnded() override { OnEndDrag(); }
    void Anima();
    void SiguePausa();
    bool EsSuObjetivo(const perico::SceneObject& otro) const;
    void ColocaEnObjetivo(perico::SceneObject& objetivo);
    void RegresaAlInicio();
    void desactivaSilabaColocadaEnPalabra();
    void ActivaPantallaTerminaEscribir();
    perico::Color ColorSilaba() const;

    perico::Ref<perico::Image> fondo_;
    perico::Ref<perico::Text> texto_;
    perico::Ref<perico::AudioPlayer> voz_;
    perico::Ref<perico::Collider2D> area_;
    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
