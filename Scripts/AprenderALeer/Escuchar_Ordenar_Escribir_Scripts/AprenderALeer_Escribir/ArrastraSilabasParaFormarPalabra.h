#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/FichaArrastrable.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
class ArrastraSilabasParaFormarPalabra : public FichaArrastrable {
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

    ArrastraSilabasParaFormarPalabra();

    void awake() override;
    void onEnable() override;
    void update() override;

    void onTriggerEnter2D(perico::Collider2D& other) override;

  private:
    void ColoreaSilaba();
    bool EsSuObjetivo(const perico::SceneObject& otro) const;
    void ColocaEnObjetivo(perico::SceneObject& objetivo);
    void desactivaSilabaColocadaEnPalabra();
    void ActivaPantallaTerminaEscribir();

    bool habilitado_ = false;
};
