#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

#include <string>

// The options-menu button of the activity scenes. Opening or closing the menu
// (by the button, the device's back key or, in a game, the window losing the focus)
// raises the pause signal for 0.2 s.
class ApareceDesapareceAjustesPlanetas : public perico::Behaviour {
  public:
    // The pause state: "Pausa", "NoPausa" or "Null" (no signal).
    static inline perico::ClassWide<std::string> ActivoInactivoMenuAtrasAjustesInicio{"Null"};

    perico::Ref<perico::SceneObject> pantallaDeBotones;
    bool ApareceDesapareceMenuOpciones = false;
    // A game's menu opens by itself when the window loses the focus or is hidden, so
    // the game does not run on while the child is elsewhere.
    bool abreAlPerderFoco = false;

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
