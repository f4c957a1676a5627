/*
 * Hides the referenced button again whenever an update finds it active.
 */
#include "Scripts/Juegos/OcultaOpcionesEnResultados.h"

void OcultaOpcionesEnResultados::update() {
    if (botonOpciones && botonOpciones->activeSelf()) botonOpciones->setActive(false);
}
