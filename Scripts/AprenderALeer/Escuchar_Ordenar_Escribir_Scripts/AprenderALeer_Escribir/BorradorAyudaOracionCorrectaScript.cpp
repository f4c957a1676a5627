/*
 * Drives the help button of the sentence stage, which has two uses. Until the sentence is
 * finished, a click slides the help panel into view and a delayed call slides it back; afterwards,
 * a click has the parrot play the completed sentence again. The class-wide state of the parrot's
 * behaviour tells update() when the sentence is finished, and terminoOracion keeps that for later
 * clicks. Both slides share one curve and one clock, set by MueveAyuda() and advanced in update().
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/BorradorAyudaOracionCorrectaScript.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/AyudasEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/PericoDiceOracionHaEscribir.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

BorradorAyudaOracionCorrectaScript::BorradorAyudaOracionCorrectaScript() {
    registerCall("desactivaAyuda", &BorradorAyudaOracionCorrectaScript::desactivaAyuda);
}

void BorradorAyudaOracionCorrectaScript::awake() {
    boton_ = ParteDeEscena::Requerida(sceneObject().getComponent<perico::Button>(), sceneObject(), "button");
    perico::Random& azar = engine().platform().random();
    r = AyudasEscribir::ComponenteAlAzar(azar);
    g = AyudasEscribir::ComponenteAlAzar(azar);
    b = AyudasEscribir::ComponenteAlAzar(azar);
}

void BorradorAyudaOracionCorrectaScript::onEnable() {
    // The setup runs once: a later enabling must not lock the button again or repaint the panel.
    if (habilitado_) return;
    habilitado_ = true;
    // Locked at the start; update() leaves it so until the parrot has been touched for the
    // sentence.
    boton_->setInteractable(false);
    perico::SceneObject& ayuda = contenedorAyuda.require();
    ParteDeEscena::Requerida(ayuda.getComponent<perico::Image>(), ayuda, "image")
        .setColor(AyudasEscribir::ColorDe(r, g, b));
}

void BorradorAyudaOracionCorrectaScript::update() {
    // The pause rule comes first and the reading check after it, so a reading in progress has the
    // last word on the button.
    if (PericoDiceOracionHaEscribir::tocoPericoEscribeOracion) BotonSegunPausa::Aplicar(*boton_);
    // A second reading must not start over the one going on.
    if (perico)
        if (const auto* lector = perico->getComponent<PericoDiceOracionHaEscribir>();
            lector && lector->Leyendo())
            boton_->setInteractable(false);
    // This runs in every frame while the state is 1, so the panel and the parrot's button stay off
    // for as long as it lasts.
    if (PericoDiceOracionHaEscribir::cambiaColoresSilabasOracionCompleta == 1) {
        terminoOracion = true;
        contenedorAyuda->setActive(false);
        if (perico)
            if (auto* boton = perico->getComponent<perico::Button>()) boton->setInteractable(false);
    }
    if (animar) {
        // The curve spans 0 to 1 and the clock runs three times as fast as real time, so a slide
        // takes a third of a second: a frame of 0.1 s moves it on by 0.3.
        time += 3 * deltaTime();
        perico::RectTransform& rect = contenedorAyuda->rect();
        // Only the height follows the curve; x stays as the scene set it.
        rect.setAnchoredPosition({rect.anchoredPosition().x, animCurvaMuestraAyuda.evaluate(time)});
    }
}

void BorradorAyudaOracionCorrectaScript::TocaBorradorMuestraAyudaOracion() {
    // terminoOracion is never cleared here, so once the sentence is finished each click takes the
    // replay path below.
    if (!terminoOracion) {
        boton_->setInteractable(false);
        MueveAyuda(ayudaOculta, ayudaVisible);
        // The panel hides by itself after this time; no second click is needed.
        invoke("desactivaAyuda", segundosDeAyuda);
        return;
    }
    PericoDiceOracionHaEscribir::cambiaColoresSilabasOracionCompleta = 1;
    // The finished text is emptied before the parrot starts the sentence again.
    if (oracionTerminada)
        if (auto* texto = oracionTerminada->getComponent<perico::Text>()) texto->setText("");
    // With no parrot set the replay is skipped, but a parrot without its behaviour is treated as a
    // scene error.
    if (perico)
        ParteDeEscena::Requerida(perico->getComponent<PericoDiceOracionHaEscribir>(), *perico,
                                 "parrot behaviour")
            .PlayOracionCompletada();
    boton_->setInteractable(false);
}

void BorradorAyudaOracionCorrectaScript::desactivaAyuda() {
    boton_->setInteractable(true);
    // The same slide with its ends swapped: it starts from the visible height and finishes at the
    // hidden one.
    MueveAyuda(ayudaVisible, ayudaOculta);
}

void BorradorAyudaOracionCorrectaScript::MueveAyuda(float desde, float hasta) {
    animCurvaMuestraAyuda = perico::Curve::easeInOut(0, desde, 1, hasta);
    animar = true;
    // Without this reset a new slide would start at the old clock, past the end of its curve, and
    // the panel would jump.
    time = 0;
}
