/*
 * Keeps each table's choice as stored text: exactly "Yes" means left out, and with any other text
 * the table is asked.
 */
#include "Scripts/Padres/TablasElegidas.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

bool TablasElegidas::SeJuega(int tabla) {
    return SaveOpenPlayerData::GetString(ClavesGuardado::TablaBloqueada(tabla), "") != "Yes";
}

void TablasElegidas::Elige(int tabla, bool seJuega) {
    SaveOpenPlayerData::SetString(ClavesGuardado::TablaBloqueada(tabla), seJuega ? "Null" : "Yes");
}
