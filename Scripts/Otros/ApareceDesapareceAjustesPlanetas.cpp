/*
 * Toggles the options panel and publishes each change as a class-wide pause signal. The button,
 * the back key and a lost focus all end in the same toggle, which flips the open flag, sets the
 * signal, drives the panel's animation and schedules the signal's return to Null. Each frame,
 * update first applies any shared order on whether the button is usable, and reads the keys only
 * if it is.
 */
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"

#include "Scripts/Otros/SenalesCompartidas.h"
#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"

using Mensajes = mensajesParaMostrarAlCargarEscena;

ApareceDesapareceAjustesPlanetas::ApareceDesapareceAjustesPlanetas() {
    // This string must match the one given to invoke, ñ included; the method itself is spelt
    // without it.
    registerCall("QuitaSeñalParaActivarCollider",
                 &ApareceDesapareceAjustesPlanetas::QuitaSenalParaActivarCollider);
}

void ApareceDesapareceAjustesPlanetas::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
    if (sonido_) sonido_->setVolume(Mensajes::volumenEfectosDeSonidoBotonesYScrolls);
    Mensajes::desactivaMensajeEscenaCargada = true;
    ActivoInactivoMenuAtrasAjustesInicio = SenalesCompartidas::Null;
}

void ApareceDesapareceAjustesPlanetas::update() {
    if (!boton_) return;
    if (std::optional<bool> usable = SenalesCompartidas::usableSegunOrden()) boton_->setInteractable(*usable);
    // The back key works like the button, and not while a scene change holds the buttons.
    perico::Input* entrada = engine().system<perico::Input>();
    if (!boton_->interactable() || !entrada) return;
    // The open flag is tested because the action is a toggle: without the test, losing the focus
    // with the menu open would close it.
    bool perdioFoco = abreAlPerderFoco && !ApareceDesapareceMenuOpciones && entrada->focusLost();
    if (entrada->keyDown(perico::Key::Escape) || perdioFoco)
        funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas();
}

void ApareceDesapareceAjustesPlanetas::funcionMuestraBotonesAtrasAjustesInicioDesdeBotonCanvas() {
    pantallaDeBotones->setActive(true);
    ApareceDesapareceMenuOpciones = !ApareceDesapareceMenuOpciones;
    ActivoInactivoMenuAtrasAjustesInicio =
        ApareceDesapareceMenuOpciones ? SenalesCompartidas::Pausa : SenalesCompartidas::NoPausa;
    if (auto* animacion = pantallaDeBotones->getComponent<perico::AnimationController>())
        animacion->setBool("aparecePantallaBotones", ApareceDesapareceMenuOpciones);
    // The signal is brief, so readers have to catch it within this time; the open flag holds the
    // lasting state.
    invoke("QuitaSeñalParaActivarCollider", 0.2f);
    if (sonido_) sonido_->play();
}

void ApareceDesapareceAjustesPlanetas::QuitaSenalParaActivarCollider() {
    ActivoInactivoMenuAtrasAjustesInicio = SenalesCompartidas::Null;
}
