/*
 * Shows either the play button or the padlock, chosen once when the entry awakes.
 */
#include "Scripts/Padres/CandadoDeTabla.h"

#include "Scripts/Padres/TablasElegidas.h"

void CandadoDeTabla::awake() {
    const bool seJuega = TablasElegidas::SeJuega(tabla);
    if (botonJugar) botonJugar->setActive(seJuega);
    if (candado) candado->setActive(!seJuega);
}
