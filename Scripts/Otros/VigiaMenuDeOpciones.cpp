/*
 * Polls the shared pause text and reports what differs from the last look, leaving out values
 * written through `Escribe`. Call `Empieza` first, or the text already there may count as a
 * change.
 */
#include "Scripts/Otros/VigiaMenuDeOpciones.h"

#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"

void VigiaMenuDeOpciones::Empieza() {
    visto_ = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
}

VigiaMenuDeOpciones::Cambio VigiaMenuDeOpciones::Mira() {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == visto_) return Cambio::Ninguno;
    // Noted before the value is judged, so a change is reported once and an own write is not
    // looked at again.
    visto_ = pausa;
    if (pausa == propio_) return Cambio::Ninguno;
    if (pausa == SenalesCompartidas::Pausa) {
        abierto_ = true;
        return Cambio::Abierto;
    }
    if (pausa == SenalesCompartidas::NoPausa) {
        abierto_ = false;
        return Cambio::Cerrado;
    }
    return Cambio::Ninguno;
}

void VigiaMenuDeOpciones::Escribe(std::string_view estado) {
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = estado;
    propio_ = estado;
}
