/*
 * Any text other than the two orders, NoHaceNada included, gives nullopt, so polling it changes no
 * control.
 */
#include "Scripts/Otros/SenalesCompartidas.h"

#include "Scripts/Otros/mensajesParaMostrarAlCargarEscena.h"

std::optional<bool> SenalesCompartidas::usableSegunOrden() {
    const std::string& orden = mensajesParaMostrarAlCargarEscena::activaOdesactivaInteraccionConBotones;
    if (orden == DesactivarInterraccion) return false;
    if (orden == ActivarInterraccion) return true;
    return std::nullopt;
}
