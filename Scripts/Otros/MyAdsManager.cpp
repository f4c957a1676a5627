/*
 * Loads one interstitial ad on waking and shows it on request. Control passes through two
 * callbacks: once the advertising service has started, the first sets the request settings and
 * asks for an ad, and the second hands the result to alCargarAnuncio, which keeps it.
 * ShowInterstitialAd uses only the ad kept there and starts no load itself.
 */
#include "Scripts/Otros/MyAdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/Ref.h"

void MyAdsManager::awake() {
    if (std::optional<std::string> motivo = engine().platform().advertising().unavailable()) {
        // Said once, to the log file and the events file: a desktop has no network to ask.
        engine().platform().log().quietly(perico::Log::Level::Error,
                                          "interstitial ad failed to load an ad with error : " + *motivo);
        return;
    }
    // An audience of children: child-directed, under the age of consent, general audiences only.
    perico::AdRequestSettings ajustes{true, true, "G"};
    // The callback can come after this object is gone; the Ref then tests false, where a plain
    // captured pointer would dangle.
    perico::Ref<MyAdsManager> yo(this);
    engine().platform().advertising().start([yo, ajustes] {
        if (!yo) return;
        // Set before the load, so the first request already carries the limits for children.
        yo->engine().platform().advertising().setRequestSettings(ajustes);
        yo->LoadInterstitialAd();
    });
}

void MyAdsManager::LoadInterstitialAd() {
    // The old ad is released before the new one is asked for, so none can be shown until the load
    // succeeds.
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd.reset();
    }
    engine().platform().log().info("Loading the interstitial ad.");
    perico::Ref<MyAdsManager> yo(this);
    engine().platform().advertising().loadInterstitial(
        _adUnitId, [yo](std::shared_ptr<perico::InterstitialAd> anuncio, std::optional<std::string> error) {
            if (yo) yo->alCargarAnuncio(std::move(anuncio), std::move(error));
        });
}

void MyAdsManager::alCargarAnuncio(std::shared_ptr<perico::InterstitialAd> anuncio,
                                   std::optional<std::string> error) {
    // An ad that arrives together with an error is not kept either.
    if (!anuncio || error) {
        engine().platform().log().error("interstitial ad failed to load an ad with error : " +
                                        error.value_or(""));
        return;
    }
    engine().platform().log().info("Interstitial ad loaded with response : " +
                                   anuncio->responseDescription());
    _interstitialAd = std::move(anuncio);
}

void MyAdsManager::ShowInterstitialAd() {
    if (engine().platform().advertising().unavailable()) return;
    if (_interstitialAd && _interstitialAd->canShow()) {
        engine().platform().log().info("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        engine().platform().log().error("Interstitial ad is not ready yet.");
    }
}
