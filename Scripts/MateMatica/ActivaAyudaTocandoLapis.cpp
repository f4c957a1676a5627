/*
 * Switches the typing hint through a class-wide flag that the quiz reads.
 */
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"

#include "Scripts/MateMatica/BotonSegunPausaDeTabla.h"

void ActivaAyudaTocandoLapis::awake() {
    avisoDeAyuda = 0;
    ActivaDesactivaAyuda = 0;
}

void ActivaAyudaTocandoLapis::update() {
    BotonSegunPausaDeTabla::Aplicar(sceneObject());
}

void ActivaAyudaTocandoLapis::ActivaAyudaTablasdeMultiplicar() {
    // The test is on the pencil's own state, because the quiz may have put the shared flag at 2.
    if (ActivaDesactivaAyuda == 0) {
        ActivaDesactivaAyuda = 1;
        avisoDeAyuda = 1;
        SimboloAyuda.require().setActive(true);
    } else if (ActivaDesactivaAyuda == 1) {
        ActivaDesactivaAyuda = 0;
        avisoDeAyuda = 0;
        SimboloAyuda.require().setActive(false);
    }
}
