#pragma once

#include "Scripts/Otros/ConfiguracionServicios.h"
#include "platform/core/Behaviour.h"
#include "platform/services/InterstitialAd.h"

#include <memory>
#include <optional>
#include <string>

// Loads one interstitial ad when the app starts and shows it when asked (the
// overlay asks when the settings scene opens). Its object is named "MyAdsManager".
class MyAdsManager : public perico::Behaviour {
  public:
    std::shared_ptr<perico::InterstitialAd> _interstitialAd;
    std::string _adUnitId{ConfiguracionServicios::idUnidadAnuncioIntersticial};

    void awake() override;

    void ShowInterstitialAd();
    void LoadInterstitialAd();

  private:
    void alCargarAnuncio(std::shared_ptr<perico::InterstitialAd> anuncio, std::optional<std::string> error);
};
