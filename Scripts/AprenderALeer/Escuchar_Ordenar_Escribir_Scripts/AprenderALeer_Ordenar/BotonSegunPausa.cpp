/*
 * Turns the shared pause text into a button's interactable flag. It stores nothing and compares at
 * the moment of the call, so callers must repeat it to follow changes.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/BotonSegunPausa.h"

#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/SenalesCompartidas.h"
#include "platform/ui/Button.h"

void BotonSegunPausa::Aplicar(perico::Button& boton) {
    const std::string& pausa = ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio;
    if (pausa == SenalesCompartidas::NoPausa)
        boton.setInteractable(true);
    else if (pausa == SenalesCompartidas::Pausa)
        boton.setInteractable(false);
}
