/*
 * Flips the stored choice for one table, then reads it back, so star and padlock follow the store
 * and not a copy.
 */
#include "Scripts/Padres/InterruptorDeTabla.h"

#include "Scripts/Padres/TablasElegidas.h"

void InterruptorDeTabla::awake() {
    Muestra();
}

void InterruptorDeTabla::Cambia() {
    TablasElegidas::Elige(tabla, !TablasElegidas::SeJuega(tabla));
    Muestra();
}

void InterruptorDeTabla::Muestra() {
    const bool seJuega = TablasElegidas::SeJuega(tabla);
    if (estrella) estrella->setActive(seJuega);
    if (candado) candado->setActive(!seJuega);
}
