/*
 * Each frame `update` turns a usable Escape into `Pulsa`, which a button's own click may also
 * call. `Pulsa` counts presses and, at the needed number, runs `accion` or else clicks the button.
 */
#include "Scripts/Otros/TeclaAtras.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/ui/Button.h"

TeclaAtras::TeclaAtras() {
    registerCall("OcultaAviso", &TeclaAtras::OcultaAviso);
}

void TeclaAtras::awake() {
    boton_ = destino ? destino : perico::Ref<perico::Button>(sceneObject().getComponent<perico::Button>());
    if (aviso) aviso->setActive(false);
}

void TeclaAtras::update() {
    perico::Input* entrada = engine().system<perico::Input>();
    // Usable as a touch would find it: a scene change switches the buttons off.
    if (!boton_ || !entrada || !entrada->keyDown(perico::Key::Escape) || !boton_->enabled() ||
        !boton_->interactable())
        return;
    const perico::Clock& reloj = engine().clock();
    // The first instance to take the key stores the frame number; another one updated in the same
    // frame finds it equal and leaves.
    if (ultimoFotogramaAtendido == reloj.frameCount()) return;
    ultimoFotogramaAtendido = reloj.frameCount();
    Pulsa();
}

void TeclaAtras::Pulsa() {
    const perico::Clock& reloj = engine().clock();
    // Time runs from the first press: with 2 seconds allowed, presses at 0 and 2.5 do not add up,
    // and the second starts a new count.
    if (pulsaciones_ > 0 && reloj.time() - primeraPulsacion_ > segundosParaRepetir) pulsaciones_ = 0;
    if (pulsaciones_++ == 0) primeraPulsacion_ = reloj.time();
    if (pulsaciones_ < pulsacionesNecesarias) {
        if (aviso) aviso->setActive(true);
        invoke("OcultaAviso", segundosParaRepetir);
        return;
    }
    pulsaciones_ = 0;
    OcultaAviso();
    if (accion)
        accion();
    else if (boton_)
        boton_->click();
}

void TeclaAtras::OcultaAviso() {
    if (aviso) aviso->setActive(false);
}
