#pragma once

#include <string>

namespace perico {

// A full-screen ad that the advertising network has loaded and holds ready.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    // What the network said when it delivered the ad.
    virtual std::string responseDescription() const = 0;
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    // Releases the ad; it cannot be shown afterwards.
    virtual void destroy() = 0;
};

} // namespace perico
