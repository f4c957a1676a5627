/*
 * Shows a hint for segundosVisible seconds the first time it starts without a tilt sensor, and
 * hides it at once in the other cases.
 */
#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/AvisoInclinacionConRaton.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

AvisoInclinacionConRaton::AvisoInclinacionConRaton() {
    registerCall("Oculta", &AvisoInclinacionConRaton::Oculta);
}

void AvisoInclinacionConRaton::start() {
    const std::string clave(ClavesGuardado::AvisoInclinacionConRaton.nombre);
    perico::Input* entrada = engine().system<perico::Input>();
    if ((entrada && entrada->hasTiltSensor()) || SaveOpenPlayerData::GetBool(clave)) {
        Oculta();
        return;
    }
    // Stored before the timer runs, so leaving the menu early still counts as having seen the
    // hint.
    SaveOpenPlayerData::SetBool(clave, true);
    invoke("Oculta", segundosVisible);
}

void AvisoInclinacionConRaton::Oculta() {
    sceneObject().setActive(false);
}
