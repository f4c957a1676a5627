#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"

#include "Scripts/Otros/AjusteGuardadoDePantalla.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InterfaceScaler.h"

void AdaptaContenidoCanvasAresolucionDePantalla::awake() {
    if (auto* escalador = sceneObject().getComponent<perico::InterfaceScaler>())
        escalador->setMatchWidthOrHeight(AjusteGuardadoDePantalla::factor().value_or(0));
}
