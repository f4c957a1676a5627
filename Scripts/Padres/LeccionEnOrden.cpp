/*
 * Reads the previous lesson's stored progress at each enable and shows either this lesson's
 * buttons or its padlock.
 */
#include "Scripts/Padres/LeccionEnOrden.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ProgresoGuardado.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

void LeccionEnOrden::onEnable() {
    const bool abierta = Abierta(claveAnterior, anteriorSinEscribir);
    for (const auto& prueba : pruebas)
        if (prueba) prueba->setActive(abierta);
    if (candado) candado->setActive(!abierta);
}

bool LeccionEnOrden::Abierta(const std::string& claveAnterior, bool anteriorSinEscribir) {
    const auto& clave = ClavesGuardado::LeccionesEnOrden;
    // Only the exact text "Yes" turns the order on; with another value the lesson is open.
    if (SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) != "Yes")
        return true;
    if (claveAnterior.empty()) return true;
    const ProgresoGuardado::Leccion anterior =
        ProgresoGuardado::DeLeccion(claveAnterior, anteriorSinEscribir);
    // One result above zero per test is enough: 10, 5 and 0 open the next lesson only if the
    // previous one has no writing test.
    return anterior.escuchar > 0 && anterior.ordenar > 0 && (anteriorSinEscribir || anterior.escribir > 0);
}
