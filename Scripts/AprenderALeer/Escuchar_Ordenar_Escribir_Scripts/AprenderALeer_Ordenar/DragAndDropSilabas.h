#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/FichaArrastrable.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <cstdint>

// One syllable card of the Order test's drag stage. The cards are siblings in the
// order they come up; each one grows in, is dragged onto a free slot showing its
// syllable, colours that slot and shrinks away, bringing up the next card. Any
// other slot it meets counts a mistake and sends it gliding home. After the tenth
// card the parrot face (Carita) starts the touch stage.
//
// The card has a background image, a child text with its syllable, an audio
// player with its voice, a trigger box and a button. A slot has a trigger area, a
// white image while it is free, and a child text.
class DragAndDropSilabas : public FichaArrastrable {
  public:
    // Cards placed so far in this stage; scene navigation resets it before each load.
    static inline perico::ClassWide<std::uint8_t> CuentaSilabasColocadasAprende{0};

    // Set by scene: the slot whose text takes the card's colour, the card after
    // this one, and the parrot face of the touch stage.
    perico::Ref<perico::SceneObject> objetivoSilaba;
    perico::Ref<perico::SceneObject> nextSilaba;
    perico::Ref<perico::SceneObject> Carita;

    DragAndDropSilabas();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

  private:
    void ColoreaSilaba();
    void ColocaEnObjetivo(perico::SceneObject& objetivo);
    void desactivaSilabaColocadaOrdenar();

    bool EsObjetivoCorrecto(const perico::SceneObject& objetivo) const;

    bool habilitado_ = false;
};
