#pragma once

#include "platform/services/AdvertisingService.h"

namespace perico {

// The advertising service of a platform with no advertising network (the desktop):
// it starts, and every load fails saying so. No request leaves the machine.
class UnavailableAdvertising : public AdvertisingService {
  public:
    static constexpr const char* reason = "no advertising network is available on this platform";

    std::optional<std::string> unavailable() const override { return std::string(reason); }
    void start(Started started) override;
    // There is no network to hand them to.
    void setRequestSettings(const AdRequestSettings&) override {}
    void loadInterstitial(const std::string& adUnitId, Loaded loaded) override;
};

} // namespace perico
