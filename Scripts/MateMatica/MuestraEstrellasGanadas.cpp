/*
 * Writes the stored star count into a text each time the object is enabled; a count that changes
 * while it is up shows at the next enabling.
 */
#include "Scripts/MateMatica/MuestraEstrellasGanadas.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ParteDeEscena.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Text.h"

void MuestraEstrellasGanadas::onEnable() {
    const int estrellas = SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::EstrellasGanadas.nombre));
    ParteDeEscena::Requerida(sceneObject().getComponentInChildren<perico::Text>(true), sceneObject(), "text")
        .setText(std::to_string(estrellas));
}
