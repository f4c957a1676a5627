#pragma once

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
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

// What the syllable tiles of the Order and Write tests do alike: they find their
// parts and their recorded voice, follow the finger, grow in, shrink away on their
// slot or glide home, and keep their button with the pause. Each tile's own rules
// (which slot is right, what a placed tile starts) stay in its class.
//
// A tile has a background image, a child text, an audio player with its voice, a
// trigger area and, where it takes presses, a button.
class FichaArrastrable : public perico::Behaviour, public perico::DragHandler, public perico::ContactHandler {
  public:
    // The tile's colour, each channel 0 to 149.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool animar = false;
    // Animation clock: three units a second, so each animation takes a third of a second.
    float time = 0;
    bool silabaCorrectaColocada = false;
    std::string syllableFolder{ClavesGuardado::carpetaSilabas};
    // Held by the finger, growing or shrinking; false while gliding home.
    bool empiezaArrastrar = true;
    bool permiteArrastrarSilaba = true;
    // Where the tile glides back to, inside its parent.
    perico::Vec2 posInicialSilaba;

    // Restarts the tile's animation.
    void AnimateObject();

  protected:
    // A tile that does not grow in stays still while it is held, until it is
    // placed or let go.
    explicit FichaArrastrable(bool creceAlAparecer) : creceAlAparecer_(creceAlAparecer) {}

    void BuscaPartes();
    // The recording named after the tile's text, accents removed or not.
    void BuscaGrabacion(bool sinAcentos);
    // Background in the tile's colour, text white.
    void PintaFicha();
    perico::Color ColorSilaba() const;

    // Picked up: the stage's instruction gives way and the tile says its syllable.
    void TomaLaFicha(bool diceSuSilaba);
    void RegresaAlInicio();
    void Anima();
    // Dragging follows the pause menu, and so does the button.
    void SiguePausa();
    void BotonSegunLaPausa();

    void dragStarted() override;
    void dragged(const perico::PointerEvent& event) override;
    void dragEnded() override;

    perico::Ref<perico::Image> fondo_;
    perico::Ref<perico::Text> texto_;
    perico::Ref<perico::AudioPlayer> voz_;
    perico::Ref<perico::Collider2D> area_;
    perico::Ref<perico::Button> boton_;

  private:
    bool creceAlAparecer_;
};
