#include "Scripts/MainScene/RateAppManager.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"

void RateAppManager::onEnable() {
    if (activado_) return;
    activado_ = true;
    const std::string clave(ClavesGuardado::ShowDialogRateApp.nombre);
    int mes = engine().platform().dateTime().now().month;
    if (SaveOpenPlayerData::GetInt(clave) == mes) return;
    // The month is kept before asking, whatever the answer: one request a month.
    SaveOpenPlayerData::SetInt(clave, mes);
    // The review service belongs to the platform, which outlives every request it answers.
    perico::ReviewService& opiniones = engine().platform().review();
    opiniones.requestReviewFlow(
        [&opiniones](int error, std::shared_ptr<const perico::ReviewInfo> informacion) {
            if (error == perico::ReviewService::noError && informacion)
                opiniones.launchReviewFlow(*informacion);
        });
}
