#include "Scripts/Otros/AdaptaContenidoCanvasAresolucionDePantalla.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InterfaceScaler.h"

void AdaptaContenidoCanvasAresolucionDePantalla::awake() {
    if (auto* escalador = sceneObject().getComponent<perico::InterfaceScaler>())
        escalador->setMatchWidthOrHeight(SaveOpenPlayerData::GetFloat(
            std::string(ClavesGuardado::datoAjusteContenidoAppAlaPantalla.nombre)));
}
