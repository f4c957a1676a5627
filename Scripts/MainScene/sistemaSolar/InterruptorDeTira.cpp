/*
 * Switches a strip's mover and scroll view together, in opposite orders for locking and unlocking.
 * A null strip is ignored, and a strip with just one of the two components still has that one
 * switched.
 */
#include "Scripts/MainScene/sistemaSolar/InterruptorDeTira.h"

#include "Scripts/AprenderALeer/MovimientoDeNivelesEnPlaneta/MoveNivelesLeccionesDelPlaneta.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"

void InterruptorDeTira::Bloquea(perico::SceneObject* tira, bool bloqueada) {
    if (!tira) return;
    auto* mover = tira->getComponent<MoveNivelesLeccionesDelPlaneta>();
    auto* vista = tira->getComponent<perico::ScrollView>();
    if (bloqueada) {
        if (mover) mover->setEnabled(false);
        if (vista) vista->setEnabled(false);
    } else {
        if (vista) vista->setEnabled(true);
        if (mover) mover->setEnabled(true);
    }
}
