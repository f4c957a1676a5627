/*
 * Reads a pair of r tiles, checking the two places and the name of the first sound before the pair
 * is returned.
 */
#include "Scripts/Contenido/ParejaErre.h"

#include "Scripts/Contenido/CampoDeContenido.h"

ParejaErre ParejaErre::leer(const CampoDeContenido& campo) {
    campo.admiteSoloCampos({"posiciones", "primero", "cambiaTras"});
    auto posiciones = campo.campo("posiciones");
    auto lugares = posiciones.elementos();
    // The size is tested first, so both entries exist when they are read. [2, 2] and [4, 1] fail;
    // a non-negative, smaller first place also makes both conversions to size_t lossless. The
    // upper limit is checked by OracionConSilabas, which knows the syllable count.
    if (lugares.size() != 2 || lugares[0].entero() < 0 || lugares[0].entero() >= lugares[1].entero())
        posiciones.fallar("se esperaban dos posiciones crecientes, como [1, 4]");
    ParejaErre pareja;
    pareja.primera_ = static_cast<std::size_t>(lugares[0].entero());
    pareja.segunda_ = static_cast<std::size_t>(lugares[1].entero());
    auto primero = campo.campo("primero");
    pareja.primero_ = primero.texto();
    if (pareja.primero_ != "r" && pareja.primero_ != "rr") primero.fallar("debe ser \"r\" o \"rr\"");
    pareja.cambiaTras_ = campo.campo("cambiaTras").entero();
    return pareja;
}
