#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

#include <string>

// The results screen of a mini game: hidden when the game starts; its
// play-again button loads the game again behind the overlay.
class ControladorInterfazPantallaResultadosJuegos : public perico::Behaviour {
  public:
    perico::Ref<perico::SceneObject> pantallaInterfazResultadosJuego;
    std::string nombreJuegoACargar;

    ControladorInterfazPantallaResultadosJuegos();

    void awake() override;

    void CargaJuegoConRetraso();

  private:
    void CargaJuego();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
};
