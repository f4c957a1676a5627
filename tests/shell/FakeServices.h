#pragma once

#include "platform/services/AdvertisingService.h"
#include "platform/services/ReviewService.h"

#include <memory>
#include <string>
#include <vector>

namespace perico::test {

// An ad that can be shown once.
class FakeInterstitial : public InterstitialAd {
  public:
    std::string responseDescription() const override { return "fake response"; }
    bool canShow() const override { return !shown && !destroyed; }
    void show() override { shown = true; }
    void destroy() override { destroyed = true; }

    bool shown = false;
    bool destroyed = false;
};

// An advertising network that starts and loads an ad at once, noting what it was asked.
class FakeAdvertising : public AdvertisingService {
  public:
    void start(Started started) override {
        calls.push_back("start");
        started();
    }
    void setRequestSettings(const AdRequestSettings& given) override {
        calls.push_back("settings");
        settings = given;
    }
    void loadInterstitial(const std::string& adUnitId, Loaded loaded) override {
        calls.push_back("load " + adUnitId);
        ads.push_back(std::make_shared<FakeInterstitial>());
        loaded(ads.back(), std::nullopt);
    }

    std::vector<std::string> calls;
    AdRequestSettings settings;
    std::vector<std::shared_ptr<FakeInterstitial>> ads;
};

// A review service whose requests succeed.
class FakeReview : public ReviewService {
  public:
    void requestReviewFlow(Requested requested) override {
        ++requests;
        requested(noError, std::make_shared<ReviewInfo>());
    }
    void launchReviewFlow(const ReviewInfo&) override { ++launches; }

    int requests = 0;
    int launches = 0;
};

} // namespace perico::test
