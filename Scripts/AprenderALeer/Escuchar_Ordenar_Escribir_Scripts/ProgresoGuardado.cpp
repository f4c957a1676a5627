/*
 * Reads a lesson's stored test figures, reduces them to one total, and lets DePlaneta build on
 * that same calculation, with nothing kept between calls.
 */
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ProgresoGuardado.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

namespace {

int LeerProgreso(const std::string& claveLeccion, std::string_view prueba) {
    return SaveOpenPlayerData::GetInt(ClavesGuardado::Progreso(claveLeccion, prueba));
}

} // namespace

ProgresoGuardado::Leccion ProgresoGuardado::DeLeccion(const std::string& claveLeccion, bool sinEscribir) {
    Leccion leccion;
    leccion.escuchar = LeerProgreso(claveLeccion, ClavesGuardado::pruebaEscuchar);
    leccion.ordenar = LeerProgreso(claveLeccion, ClavesGuardado::pruebaOrdenar);
    leccion.dichas = SaveOpenPlayerData::GetInt(ClavesGuardado::DichasEnVozAlta(claveLeccion));
    leccion.escuchadas = SaveOpenPlayerData::GetInt(ClavesGuardado::EscuchadasEnVozAlta(claveLeccion));
    if (sinEscribir) {
        // Here escribir keeps its default 0 and is left out of the divisor: 80 and 50 give 65,
        // where dividing by three would give 43.
        leccion.total = (leccion.escuchar + leccion.ordenar) / 2;
        return leccion;
    }
    leccion.escribir = LeerProgreso(claveLeccion, ClavesGuardado::pruebaEscribir);
    // The fraction is dropped: 100, 100 and 99 add up to 299 and give 99.
    leccion.total = (leccion.escuchar + leccion.ordenar + leccion.escribir) / 3;
    return leccion;
}

int ProgresoGuardado::DePlaneta(const std::vector<LeccionDelPlaneta>& lecciones, int divisor) {
    int suma = 0;
    for (const auto& [clave, sinEscribir] : lecciones)
        suma += DeLeccion(clave, sinEscribir).total;
    // Each total was already rounded down, and this rounds down again: 33 and 66 over 2 give 49.
    return divisor == 0 ? 0 : suma / divisor;
}

perico::Color ProgresoGuardado::ColorDelPorcentaje(int porcentaje) {
    if (porcentaje <= 30) return {1, 0, 0, 1};
    if (porcentaje < 70) return {1, 1, 0, 1};
    return {0, 1, 0, 1};
}
