#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

#include <string>

// The options-menu button of the activity scenes. Opening or closing the menu
// (by the button or the device's back key) raises the pause signal for 0.2 s.
class ApareceDesapareceAjustesPlanetas : public perico::Behaviour {
  public:
    // The pause state: "Pausa", "NoPausa" or "Null" (no signal).
    static inline perico::ClassWide<std::string> ActivoInactivoMenuAtrasAjustesInicio{"Null"};

    perico::Ref<perico::SceneObject> pantallaDeBotones;
    bool ApareceDesapareceMenuOpciones = false;

    ApareceDesapareceAjustesPlanetas();

    void awake() override;
    void update() override;

    void funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();

  private:
    // Registered as "QuitaSeñalParaActivarCollider".
    void QuitaSenalParaActivarCollider();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> sonido_;
};
