/*
 * Reads two stored screen values and checks their range before use, so a damaged setting is turned
 * down instead of reaching the layout.
 */
#include "Scripts/Otros/AjusteGuardadoDePantalla.h"

#include "Scripts/Otros/CargarAppDespuesDeAnimacionLogo.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

#include <cmath>
#include <string>

namespace {

// Both limits count as inside: for 0 to 1, the values 0 and 1 pass, while 1.2 and NaN do not.
bool entre(float valor, float menor, float mayor) {
    return std::isfinite(valor) && valor >= menor && valor <= mayor;
}

} // namespace

std::optional<float> AjusteGuardadoDePantalla::factor() {
    float factor =
        SaveOpenPlayerData::GetFloat(std::string(ClavesGuardado::datoAjusteContenidoAppAlaPantalla.nombre));
    if (!entre(factor, 0, 1)) return std::nullopt;
    return factor;
}

bool AjusteGuardadoDePantalla::diferenciaValida() {
    float diferencia =
        SaveOpenPlayerData::GetFloat(std::string(ClavesGuardado::diferenciaParaEscalarContenido.nombre));
    return entre(diferencia, 0, CargarAppDespuesDeAnimacionLogo::alturaMinima);
}
