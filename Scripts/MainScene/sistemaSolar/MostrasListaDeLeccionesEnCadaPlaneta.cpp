/*
 * A press flips the open state, locks the button and starts the clock; update then scales the
 * panel each frame until it passes a threshold, and TerminaAnimacion unlocks the button.
 */
#include "Scripts/MainScene/sistemaSolar/MostrasListaDeLeccionesEnCadaPlaneta.h"

#include "Scripts/MainScene/sistemaSolar/InterruptorDeTira.h"
#include "platform/math/Lerp.h"

namespace {

constexpr float casiAbierto = 0.995f;
constexpr float casiCerrado = 0.005f;

} // namespace

void MostrasListaDeLeccionesEnCadaPlaneta::awake() {
    boton_ = sceneObject().getComponent<perico::Button>();
    sonido_ = sceneObject().getComponent<perico::AudioPlayer>();
}

void MostrasListaDeLeccionesEnCadaPlaneta::muestraOcultaListaLeccionesEnPlaneta() {
    interruptor = !interruptor;
    if (sonido_) sonido_->play();
    if (boton_) boton_->setInteractable(false);
    // The panel must be active before it can be seen growing; when closing it stays active until
    // update has shrunk it.
    if (interruptor) contenedorListaLeccionesPlaneta.require().setActive(true);
    InterruptorDeTira::Bloquea(ScrollContenedorPlanetas.get(), interruptor);
    animar = true;
    time = 0;
}

void MostrasListaDeLeccionesEnCadaPlaneta::update() {
    if (!animar) return;
    // With frames of 0.1 s the clock reads 0.3, 0.6, 0.9, 1.2; the clamp holds the fourth at full
    // size, which passes 0.995 and ends the opening.
    time += 3 * deltaTime();
    const perico::Vec3 nada{0, 0, 0}, entero{1, 1, 1};
    perico::SceneObject& panel = contenedorListaLeccionesPlaneta.require();
    panel.transform().setLocalScale(interruptor ? perico::Lerp::clamped(nada, entero, time)
                                                : perico::Lerp::clamped(entero, nada, time));
    const float escala = panel.transform().localScale().x;
    if (interruptor && escala > casiAbierto) {
        TerminaAnimacion();
    } else if (!interruptor && escala < casiCerrado) {
        panel.setActive(false);
        TerminaAnimacion();
    }
}

void MostrasListaDeLeccionesEnCadaPlaneta::TerminaAnimacion() {
    if (boton_) boton_->setInteractable(true);
    animar = false;
}
