/*
 * Drives the passage between two stages from update, which plays three curves: the button's growth
 * and, once a press has set animar, the fall of the finished stage and of the next one. No timer
 * ends the slide; update watches the next stage's height and switches off the finished stage and
 * the button when it arrives. The last button skips the slide and goes straight to
 * activaPantallaTerminaPrueba.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"

void MoveCamFromFormarPalabraAFormarOracion::awake() {
    boton_ = ParteDeEscena::Requerida(sceneObject().getComponent<perico::Button>(), sceneObject(), "button");
    // Starting at scale zero lets the button grow from nothing.
    transform().setLocalScale({0, 0, 0});
    ObjetosPruebaSiguienteEscribir.require().rect().setAnchoredPosition({0, alturaDeEspera});
}

void MoveCamFromFormarPalabraAFormarOracion::onEnable() {
    if (habilitado_) return;
    habilitado_ = true;
    animBotonCambiaPruebaEscribir();
}

void MoveCamFromFormarPalabraAFormarOracion::update() {
    // Curve time runs at three times real time, so the growth curve of length 1 takes a third of a
    // second.
    time += 3 * deltaTime();
    const float crece = animBotonCambiaPrueba.evaluate(time);
    transform().setLocalScale({crece, crece, transform().localScale().z});

    perico::SceneObject& siguiente = ObjetosPruebaSiguienteEscribir.require();
    if (animar) {
        timePT += 3 * deltaTime();
        PonAltura(ObjetosPruebaAnteriorEscribir.require(), animCurvaPruebaTerminada.evaluate(timePT));
        timePI += 3 * deltaTime();
        PonAltura(siguiente, animCurvaPruebaAiniciar.evaluate(timePI));
    }
    // The waiting height of 1000 keeps this false until the slide has brought the stage down. The
    // small margin spares an exact comparison of floats with 0.
    if (!esBotonActivaPantallaTerminaPrueba && siguiente.rect().anchoredPosition().y < 0.005f)
        MoveCamToPositioEscribirOracion1();
    BotonSegunPausa::Aplicar(*boton_);
}

void MoveCamFromFormarPalabraAFormarOracion::MuestraObjetosSiguientesAlterminarPrueba() {
    // A second press during the slide would set both curve clocks back to zero.
    boton_->setEnabled(false);
    if (esBotonActivaPantallaTerminaPrueba) {
        activaPantallaTerminaPrueba();
        return;
    }
    animOcultaObjetosPruebaTerminada();
    animApareceObjetosPruebaAiniciar();
}

void MoveCamFromFormarPalabraAFormarOracion::animBotonCambiaPruebaEscribir() {
    time = 0;
    animBotonCambiaPrueba = perico::Curve::easeInOut(0, 0, 1, 1);
}

void MoveCamFromFormarPalabraAFormarOracion::animOcultaObjetosPruebaTerminada() {
    animar = true;
    timePT = 0;
    animCurvaPruebaTerminada = perico::Curve::easeInOut(0, 0, 2, -alturaDeEspera);
}

void MoveCamFromFormarPalabraAFormarOracion::animApareceObjetosPruebaAiniciar() {
    ObjetosPruebaSiguienteEscribir->setActive(true);
    timePI = 0;
    // This curve starts at time 1, while the finished stage's starts at 0; both end at 2. At
    // triple speed the next stage sets off a third of a second after the press and both arrive
    // after two thirds.
    animCurvaPruebaAiniciar = perico::Curve::easeInOut(1, alturaDeEspera, 2, 0);
}

void MoveCamFromFormarPalabraAFormarOracion::activaPantallaTerminaPrueba() {
    ObjetosPruebaSiguienteEscribir->setActive(true);
    if (!esBotonActivaPantallaTerminaPrueba && ObjetosPruebaAnteriorEscribir)
        ObjetosPruebaAnteriorEscribir->setActive(false);
    sceneObject().setActive(false);
}

void MoveCamFromFormarPalabraAFormarOracion::MoveCamToPositioEscribirOracion1() {
    ObjetosPruebaAnteriorEscribir.require().setActive(false);
    sceneObject().setActive(false);
}

void MoveCamFromFormarPalabraAFormarOracion::PonAltura(perico::SceneObject& objeto, float altura) {
    perico::RectTransform& rect = objeto.rect();
    // Keeps x, so the slide is purely vertical.
    rect.setAnchoredPosition({rect.anchoredPosition().x, altura});
}
