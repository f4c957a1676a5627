#include "Scripts/Ajustes/VozDePerico.h"

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

std::string VozDePerico::carpeta() {
    // Without a store (a tool that only reads the content) nothing is chosen.
    const bool elegida = perico::Platform::isInstalled() && SaveOpenPlayerData::GetString(clave, "") == espana;
    return elegida ? "es-ES" : "es-419";
}

const std::string& VozDePerico::SegunElIdioma(const std::string& locale) {
    return locale == "es_ES" ? espana : latinoamerica;
}

void VozDePerico::GuardaSegunElIdiomaSiFalta() {
    if (!SaveOpenPlayerData::GetString(clave, "").empty()) return;
    SaveOpenPlayerData::SetString(clave, SegunElIdioma(perico::Platform::current().locale()));
}
