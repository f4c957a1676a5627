/*
 * Reads two stored switches and has Aplica pass both to the platform's screen mode in one call,
 * while EnKiosco asks that mode and not the store.
 */
#include "Scripts/Padres/AjustesDePantalla.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

#include <string>

namespace {

bool Activado(const Clave<std::string_view>& clave) {
    // Only the exact text "Yes" is on; with nothing stored, the key's own ausente decides.
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente)) == "Yes";
}

} // namespace

bool AjustesDePantalla::PantallaCompleta() {
    return Activado(ClavesGuardado::PantallaCompleta);
}

bool AjustesDePantalla::Kiosco() {
    return Activado(ClavesGuardado::ModoKiosco);
}

void AjustesDePantalla::Aplica() {
    perico::Platform::current().screenMode().set(PantallaCompleta(), Kiosco());
}

bool AjustesDePantalla::EnKiosco() {
    return perico::Platform::current().screenMode().kiosk();
}
