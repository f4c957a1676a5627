#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <string>

// An entry of the lesson finder (or of a planet's lesson list): a click covers
// the screen, remembers the lesson's step in its planet's menu and opens that
// menu after the shared delay. The entry takes a random colour when created.
class CargaScenaElegidaUser : public perico::Behaviour {
  public:
    // The last colour drawn for an entry, each component 60 to 149.
    static inline perico::ClassWide<std::uint8_t> colorR{0};
    static inline perico::ClassWide<std::uint8_t> colorG{0};
    static inline perico::ClassWide<std::uint8_t> colorB{0};

    // Set by scene.
    std::string nombreEscenaLeccionACargar;
    std::string ClaveParaPosicionarLeccioneEnElMenuDelPlaneta;
    int posicionDeLeccioneEnElMenuDelPlaneta = 0;

    CargaScenaElegidaUser();

    void awake() override;

    void cargarEscenaElegidaPorUser();

  private:
    void CargarEscena();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
};
