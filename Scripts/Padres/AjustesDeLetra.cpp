/*
 * Turns the parents' stored letter choices into factors and a yes or no for the lessons. Each
 * query reads its saved text again through Leido, so no value is cached here, and GuardaLaMayor
 * writes the same three keys that the queries read.
 */
#include "Scripts/Padres/AjustesDeLetra.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Platform.h"

#include <string>

namespace {

std::string Leido(const Clave<std::string_view>& clave) {
    return SaveOpenPlayerData::GetString(std::string(clave.nombre), std::string(clave.ausente));
}

// The value of the stored step: the first for anything else (nothing stored, an older value).
float Paso(const Clave<std::string_view>& clave, std::string_view segundo, std::string_view tercero,
           const float (&valores)[3]) {
    // The match is exact: with "MuyGrande" stored, Escala passes that text as tercero and gets
    // valores[2], 1.3, while "muygrande" matches neither and gives 1.
    const std::string guardado = Leido(clave);
    if (guardado == segundo) return valores[1];
    if (guardado == tercero) return valores[2];
    return valores[0];
}

} // namespace

float AjustesDeLetra::Escala() {
    return Paso(ClavesGuardado::TamanoDeLetra, grande, muyGrande, {1.0f, 1.15f, 1.3f});
}

float AjustesDeLetra::Espacio() {
    return Paso(ClavesGuardado::EspacioEntreLetras, ancho, muyAncho, {0.0f, 0.08f, 0.16f});
}

bool AjustesDeLetra::Escolar() {
    return Leido(ClavesGuardado::LetraEscolar) == escolar;
}

void AjustesDeLetra::TraeLaEscolarSiElegida() {
    // Asked for only when chosen, so with the ordinary letters no package is requested.
    if (Escolar()) perico::Platform::current().assetPackages().want("letra", "andika");
}

void AjustesDeLetra::GuardaLaMayor() {
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::TamanoDeLetra.nombre), std::string(muyGrande));
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::EspacioEntreLetras.nombre),
                                  std::string(muyAncho));
    SaveOpenPlayerData::SetString(std::string(ClavesGuardado::LetraEscolar.nombre), std::string(escolar));
}
