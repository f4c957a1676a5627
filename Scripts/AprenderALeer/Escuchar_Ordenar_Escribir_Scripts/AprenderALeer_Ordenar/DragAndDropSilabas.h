#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/physics/ContactHandler.h"
#include "platform/ui/DragHandler.h"

#include <cstdint>
#include <string>

namespace perico {
class AudioPlayer;
class Button;
class Collider2D;
class Image;
class Text;
} // namespace perico

// One syllable card of the Order test's drag stage. The cards are siblings in the
// order they come up; each one grows in, is dragged onto a free slot showing its
// syllable, colours that slot and shrinks away, bringing up the next card. Any
// other slot it meets counts a mistake and sends it gliding home. After the tenth
// card the parrot face (Carita) starts the touch stage.
//
// The card has a background image, a child text with its syllable, an audio
// player with its voice, a trigger box and a button. A slot has a trigger area, a
// white image while it is free, and a child text.
class DragAndDropSilabas : public perico::Behaviour,
                           public perico::DragHandler,
                           public perico::ContactHandler {
  public:
    // Cards placed so far in this stage; scene navigation resets it before each load.
    static inline perico::ClassWide<std::uint8_t> CuentaSilabasColocadasAprende{0};

    // The card's random colour, each channel 0 to 149.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Set by scene: the slot whose text takes the card's colour, the card after
    // this one, and the parrot face of the touch stage.
    perico::Ref<perico::SceneObject> objetivoSilaba;
    perico::Ref<perico::SceneObject> nextSilaba;
    perico::Ref<perico::SceneObject> Carita;

    bool animar = false;
    // Animation clock: three units per second, so each animation takes a third of a second.
    float time = 0;
    bool silabaCorrectaColocada = false;
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};
    // Held by the finger, growing or shrinking; false while gliding home.
    bool empiezaArrastrar = true;
    bool permiteArrastrarSilaba = true;
    // Where the card glides back to: its anchored position at creation.
    perico::Vec2 posInicialSilaba;

    DragAndDropSilabas();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

  private:
    void CustomAudioCreatedByUser();
    void ColoreaSilaba();
    void OnBeginDrag();
    void OnDrag(const perico::PointerEvent& event);
    void OnEndDrag();
    void dragStarted() override { OnBeginDrag(); }
    void dragged(const perico::PointerEvent& event) override { OnDrag(event); }
    void dragEnded() override { OnEndDrag(); }
    void ColocaEnObjetivo(perico::SceneObject& objetivo);
    void RegresaAlInicio();
    void IniciaAnimacion();
    void Anima();
    void desactivaSilabaColocadaOrdenar();

    bool EsObjetivoCorrecto(const perico::SceneObject& objetivo) const;
    perico::Color ColorSilaba() const;

    perico::Ref<perico::Image> fondo_;
    perico::Ref<perico::Text> texto_;
    perico::Ref<perico::AudioPlayer> voz_;
    perico::Ref<perico::Collider2D> area_;
    perico::Ref<perico::Button> boton_;
    bool habilitado_ = false;
};
