/*
 * Copies the stored match factor to the nearest interface scaler; without a valid stored factor it
 * sets 0, and without a scaler it does nothing.
 */
#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"

#include "Scripts/Otros/AjusteGuardadoDePantalla.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InterfaceScaler.h"

void AdaptaContenidoCanvasAresolucionDePantalla::awake() {
    if (auto* escalador = sceneObject().getComponentInParent<perico::InterfaceScaler>())
        escalador->setMatchWidthOrHeight(AjusteGuardadoDePantalla::factor().value_or(0));
}

void AdaptaContenidoCanvasAresolucionDePantalla::onEnable() {
    awake();
}
