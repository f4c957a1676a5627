/*
 * Times a press on the button: Down starts the count, update adds each frame's time and fills the
 * ring, and Up or Exit before the end leads to the hint. Both endings pass through Suelta, which
 * clears the hold, so an Exit after an Up does nothing more.
 */
#include "Scripts/CrearEditarLecciones/PuertaParaPadres.h"

using perico::PointerEventType;

PuertaParaPadres::PuertaParaPadres() {
    registerCall("OcultaPista", &PuertaParaPadres::OcultaPista);
}

void PuertaParaPadres::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    Llena(0);
}

bool PuertaParaPadres::handlesPointer(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Exit;
}

void PuertaParaPadres::onPointer(PointerEventType type, const perico::PointerEvent&) {
    if (type == PointerEventType::Down) {
        if (boton_ && !boton_->interactable()) return;
        sosteniendo_ = true;
        sostenido_ = 0;
        return;
    }
    // Lifted or slid off before the time: not opened, and the grown-up learns how.
    if (sosteniendo_) Suelta(true);
}

void PuertaParaPadres::update() {
    if (!sosteniendo_) return;
    sostenido_ += deltaTime();
    Llena(sostenido_ / segundosParaAbrir);
    if (sostenido_ < segundosParaAbrir) return;
    // The hold is cleared before opening, so a finger still down does not open the gate again on
    // the next frame.
    Suelta(false);
    if (nivelQueAbre)
        nivelQueAbre->cargarNivelDesdeBotonCanvas();
    else if (alAbrir)
        alAbrir();
}

void PuertaParaPadres::Suelta(bool mostrarPista) {
    sosteniendo_ = false;
    sostenido_ = 0;
    Llena(0);
    if (!mostrarPista || !objetoPista) return;
    objetoPista->setActive(true);
    if (pistaHablada) pistaHablada->Decir();
    // Drops the hide left by an earlier short press, which would cut this hint short.
    cancelInvoke("OcultaPista");
    invoke("OcultaPista", segundosDePista);
}

void PuertaParaPadres::OcultaPista() {
    if (objetoPista) objetoPista->setActive(false);
}

void PuertaParaPadres::Llena(float fraccion) {
    if (anilloDeEspera) anilloDeEspera->setFillAmount(fraccion);
}
