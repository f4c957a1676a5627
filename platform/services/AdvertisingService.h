#pragma once

#include "platform/services/AdRequestSettings.h"
#include "platform/services/InterstitialAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace perico {

// An interstitial advertising network. Each platform brings its own; completions
// may come later but always on the main thread, between frames or inside the call.
class AdvertisingService {
  public:
    using Started = std::function<void()>;
    // Either an ad or the network's error text.
    using Loaded = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<std::string> error)>;

    virtual ~AdvertisingService() = default;

    // Why there is no advertising network at all on this platform, where there is
    // none: then every load would only fail, and there is nothing to ask for.
    virtual std::optional<std::string> unavailable() const { return std::nullopt; }

    virtual void start(Started started) = 0;
    virtual void setRequestSettings(const AdRequestSettings& settings) = 0;
    virtual void loadInterstitial(const std::string& adUnitId, Loaded loaded) = 0;
};

} // namespace perico
