/*
 * On its first enabling, compares the current month number with the stored one and, when they
 * differ, stores it and starts the review flow, which launches from the callback of the request.
 */
#include "Scripts/MainScene/RateAppManager.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/services/Platform.h"

using perico::Platform;

void RateAppManager::onEnable() {
    if (activado_) return;
    activado_ = true;
    const std::string clave(ClavesGuardado::ShowDialogRateApp.nombre);
    int mes = Platform::current().dateTime().now().month;
    if (SaveOpenPlayerData::GetInt(clave) == mes) return;
    // The month is kept before asking, whatever the answer: one request a month.
    SaveOpenPlayerData::SetInt(clave, mes);
    Platform::current().review().requestReviewFlow(
        [](int error, std::shared_ptr<const perico::ReviewInfo> informacion) {
            // A failed request shows nothing, and the month stays stored.
            if (error == perico::ReviewService::noError && informacion)
                Platform::current().review().launchReviewFlow(*informacion);
        });
}
