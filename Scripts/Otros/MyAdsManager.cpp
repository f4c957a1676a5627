/*
 * Drives one interstitial ad through the advertising service's callbacks: awake starts the
 * service, the start callback sets the audience and requests an ad, and alCargarAnuncio keeps what
 * arrives. Showing uses the kept ad only if it reports that it can be shown. Another ad comes only
 * from a further call of LoadInterstitialAd, which drops the kept one first.
 */
#include "Scripts/Otros/MyAdsManager.h"

#include "platform/core/Ref.h"
#include "platform/services/Platform.h"

using perico::Platform;

void MyAdsManager::awake() {
    if (std::optional<std::string> motivo = Platform::current().advertising().unavailable()) {
        // Said once, to the log file and the events file: a desktop has no network to ask.
        Platform::current().log().quietly(perico::Log::Level::Error,
                                          "interstitial ad failed to load an ad with error : " + *motivo);
        return;
    }
    // An audience of children: child-directed, under the age of consent, general audiences only.
    perico::AdRequestSettings ajustes{true, true, "G"};
    // The callback can run after this object is gone, so it holds a reference that it tests before
    // use.
    perico::Ref<MyAdsManager> yo(this);
    Platform::current().advertising().start([yo, ajustes] {
        if (!yo) return;
        // Set before the first request, so that the request is made under these settings.
        Platform::current().advertising().setRequestSettings(ajustes);
        yo->LoadInterstitialAd();
    });
}

void MyAdsManager::LoadInterstitialAd() {
    // Until the new ad arrives the member stays empty, and a request to show only logs that none
    // is ready.
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd.reset();
    }
    Platform::current().log().info("Loading the interstitial ad.");
    perico::Ref<MyAdsManager> yo(this);
    Platform::current().advertising().loadInterstitial(
        _adUnitId, [yo](std::shared_ptr<perico::InterstitialAd> anuncio, std::optional<std::string> error) {
            if (yo) yo->alCargarAnuncio(std::move(anuncio), std::move(error));
        });
}

void MyAdsManager::alCargarAnuncio(std::shared_ptr<perico::InterstitialAd> anuncio,
                                   std::optional<std::string> error) {
    // An error counts as a failure even if an ad came with it. The member stays empty, as the
    // request cleared it.
    if (!anuncio || error) {
        Platform::current().log().error("interstitial ad failed to load an ad with error : " +
                                        error.value_or(""));
        return;
    }
    Platform::current().log().info("Interstitial ad loaded with response : " +
                                   anuncio->responseDescription());
    // Moved last, because the log line above still reads the ad.
    _interstitialAd = std::move(anuncio);
}

void MyAdsManager::ShowInterstitialAd() {
    // Returns without a message, since awake has already logged the reason.
    if (Platform::current().advertising().unavailable()) return;
    if (_interstitialAd && _interstitialAd->canShow()) {
        Platform::current().log().info("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        Platform::current().log().error("Interstitial ad is not ready yet.");
    }
}
