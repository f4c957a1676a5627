/*
 * Turns the stored choice of voice into folder names, best one first, and fills an empty store
 * from the system's locale.
 */
#include "Scripts/Ajustes/VozDePerico.h"

#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

namespace {

const std::string espanaCarpeta = "es-ES";
const std::string latinoamericaCarpeta = "es-419";

} // namespace

std::string VozDePerico::carpeta() {
    // Without a store (a tool that only reads the content) nothing is chosen.
    const bool elegida =
        perico::Platform::isInstalled() && SaveOpenPlayerData::GetString(clave, "") == espana;
    return elegida ? espanaCarpeta : latinoamericaCarpeta;
}

std::vector<std::string> VozDePerico::carpetas() {
    // Read once, so both entries come from the same choice and can't be the same folder.
    std::string elegida = carpeta();
    return {elegida, elegida == espanaCarpeta ? latinoamericaCarpeta : espanaCarpeta};
}

void VozDePerico::TraeLaElegida() {
    perico::Platform::current().assetPackages().want("voces", carpeta());
}

const std::string& VozDePerico::SegunElIdioma(const std::string& locale) {
    // The match is exact: "es_ES" gives España, while "es_MX" or a plain "es" gives Latinoamérica.
    return locale == "es_ES" ? espana : latinoamerica;
}

void VozDePerico::GuardaSegunElIdiomaSiFalta() {
    // Any stored text counts as a choice, even one carpeta() doesn't know, and is not overwritten.
    if (!SaveOpenPlayerData::GetString(clave, "").empty()) return;
    SaveOpenPlayerData::SetString(clave, SegunElIdioma(perico::Platform::current().locale()));
}
