/*
 * Checks the app's advertising, review prompt, privacy notice and outside links without a real
 * service behind them. The tests build a small scene holding the component under test; a fake
 * service, where one is used, goes into the platform before the scene starts, because the
 * component calls its service while the scene comes up. They then read back what the fake noted,
 * what was logged, what was saved and what reached the events file. Tests that install no fake run
 * against the platform's own services, whose advertising and review report that they are
 * unavailable.
 */
#include "Scripts/MainScene/RateAppManager.h"
#include "Scripts/Otros/ConfiguracionServicios.h"
#include "Scripts/Otros/MyAdsManager.h"
#include "Scripts/Otros/ShowMoreAppsAndGames.h"
#include "Scripts/Otros/ShowPoliticasDePrivacidad.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/UnavailableAdvertising.h"
#include "platform/services/UnavailableReview.h"
#include "tests/shell/FakeServices.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

class Advertising : public ShellTest {
  protected:
    // The component starts the service and asks for its first ad during test.start(), so callers
    // can check the outcome without running a frame. The scene owns the component; the pointer
    // only carries it out of the builder.
    MyAdsManager& build() {
        MyAdsManager* ads = nullptr;
        test.start("Inicio", [&](Scene& scene) {
            ads = &scene.createObject("MyAdsManager").addComponent<MyAdsManager>();
        });
        return *ads;
    }
    // Call this before build(), or the first load goes to the platform's own service. The
    // reference is taken before the move: ownership passes to the platform but the object stays
    // where it is, so the reference is good while the platform holds it.
    FakeAdvertising& installFake() {
        auto fake = std::make_unique<FakeAdvertising>();
        FakeAdvertising& network = *fake;
        test.platform().setAdvertising(std::move(fake));
        return network;
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        // A level other than Error gets the info prefix.
        for (const Log::Entry& entry : test.platform().log().history())
            lines.push_back((entry.level == Log::Level::Error ? "error: " : "info: ") + entry.text);
        return lines;
    }
};

// A desktop has no advertising network: the failure is said once, and a show asks nothing.
TEST_F(Advertising, WithoutAnAdvertisingNetworkOneLineSaysSoAndAShowDoesNothing) {
    MyAdsManager& ads = build();
    ads.ShowInterstitialAd();
    ads.ShowInterstitialAd();
    // The whole log is compared, so a line from either show would fail here. The one error comes
    // from the load made during build().
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "error: interstitial ad failed to load an ad with error : " +
                                  std::string(UnavailableAdvertising::reason),
                          }));
    EXPECT_FALSE(ads._interstitialAd);
}

TEST_F(Advertising, ItStartsTheServiceAsksForChildSafeAdsThenLoadsOneForItsAdUnit) {
    FakeAdvertising& network = installFake();
    MyAdsManager& ads = build();
    // The list is compared in order: the settings must reach the service before the first load, or
    // that ad would be requested without them.
    EXPECT_EQ(network.calls,
              (std::vector<std::string>{
                  "start", "settings",
                  "load " + std::string(ConfiguracionServicios::idUnidadAnuncioIntersticial)}));
    EXPECT_TRUE(network.settings.childDirected);
    EXPECT_TRUE(network.settings.underAgeOfConsent);
    EXPECT_EQ(network.settings.maxContentRating, "G");
    EXPECT_EQ(ads._interstitialAd, network.ads.at(0));
    EXPECT_TRUE(test.platform().log().contains("Interstitial ad loaded with response : fake response"));
}

TEST_F(Advertising, AnAdIsShownOnceAndALoadReplacesTheOneHeld) {
    FakeAdvertising& network = installFake();
    MyAdsManager& ads = build();
    ads.ShowInterstitialAd();
    EXPECT_TRUE(network.ads.at(0)->shown);
    // The first show used up the ad, so this one only logs. After the next load the spent ad has
    // been destroyed and ads.at(1) is held in its place.
    ads.ShowInterstitialAd();
    EXPECT_EQ(test.platform().log().count("Showing interstitial ad."), 1);
    EXPECT_EQ(test.platform().log().count("Interstitial ad is not ready yet."), 1);
    ads.LoadInterstitialAd();
    EXPECT_TRUE(network.ads.at(0)->destroyed);
    EXPECT_EQ(ads._interstitialAd, network.ads.at(1));
}

class ReviewPrompt : public ShellTest {
  protected:
    // Stands for a new run of the app in the given month: the class-wide state is reset while the
    // saved month stays, and the frame lets the scene change happen. The date is fixed before the
    // load because RateAppManager reads it as WELCOME comes up. WELCOME must already have been
    // registered by test.start().
    void enterWelcome(int year, int month) {
        test.platform().dateTime().fix({year, month, 12, 10, 0, 0, 3});
        resetClassWideState();
        test.engine().loadScene("WELCOME");
        test.frames(1);
    }
};

TEST_F(ReviewPrompt, TheReviewFlowIsRequestedOncePerMonthNumber) {
    auto fake = std::make_unique<FakeReview>();
    FakeReview& review = *fake;
    test.platform().setReview(std::move(fake));
    test.platform().dateTime().fix({2025, 3, 1, 9, 0, 0, 6});
    test.start("WELCOME",
               [](Scene& scene) { scene.createObject("RateAppManager").addComponent<RateAppManager>(); });
    EXPECT_EQ(review.requests, 1) << "0 is no month: the first run asks";
    EXPECT_EQ(review.launches, 1);
    EXPECT_EQ(SO::GetInt(key(CG::ShowDialogRateApp.nombre)), 3);
    struct Visit {
        int year, month, requests;
    };
    // The request counts are running totals. Only the month number is compared, so March 2026
    // matches the 3 left by March 2025 and asks nothing. April differs and makes 2, the second
    // April visit matches, and the return to March differs from 4 and makes 3.
    const Visit visits[] = {{2025, 3, 1}, {2026, 3, 1}, {2026, 4, 2}, {2026, 4, 2}, {2026, 3, 3}};
    for (const Visit& visit : visits) {
        enterWelcome(visit.year, visit.month);
        EXPECT_EQ(review.requests, visit.requests) << visit.year << "-" << visit.month;
        EXPECT_EQ(SO::GetInt(key(CG::ShowDialogRateApp.nombre)), visit.month);
    }
    // One launch from the first run and one for each of the two later requests.
    EXPECT_EQ(review.launches, 3);
}

TEST_F(ReviewPrompt, AFailedRequestIsIgnoredButTheMonthIsKept) {
    test.platform().dateTime().fix({2025, 7, 1, 9, 0, 0, 2});
    test.start("WELCOME",
               [](Scene& scene) { scene.createObject("RateAppManager").addComponent<RateAppManager>(); });
    // No fake is installed, so the request is answered with an error code. The 7 is saved all the
    // same, which means no second try until the month number changes.
    EXPECT_EQ(SO::GetInt(key(CG::ShowDialogRateApp.nombre)), 7);
    EXPECT_FALSE(test.platform().log().contains("error"));
}

class PrivacyNotice : public ShellTest {
  protected:
    // The builder captures nothing but this, so it can run again when a test reloads WELCOME;
    // notice and policy then point at the new scene's objects.
    void build() {
        test.start("WELCOME", [&](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            notice = scene.createInterfaceObject("CanvasPoliticaPrivacidad");
            policy = &canvas.addComponent<ShowPoliticasDePrivacidad>();
            policy->canvasPoliticaPrivacidad = *notice;
        });
        test.frames(1);
    }
    bool accepted() const { return SO::GetBool(key(CG::AceptaPoliticaPrivacidad.nombre)); }

    // Turns false once the object is destroyed, which lets the tests tell a removed notice from
    // one that is still there.
    Ref<SceneObject> notice;
    ShowPoliticasDePrivacidad* policy = nullptr;
};

TEST_F(PrivacyNotice, TheNoticeStaysUntilAcceptedAndIsGoneOnTheNextStart) {
    build();
    EXPECT_TRUE(notice);
    policy->AceptarPoliticaPrivacidad();
    test.frames(1);
    EXPECT_FALSE(notice);
    EXPECT_TRUE(accepted());
    // Loading the scene again runs the builder again, so notice now refers to a new object. The
    // last check is about that one, not about the notice removed above.
    test.engine().loadScene("WELCOME");
    test.frames(2);
    EXPECT_FALSE(notice) << "an accepted notice is removed when it is first enabled";
}

TEST_F(PrivacyNotice, DecliningSaysWhyThenDecliningAgainQuitsWithoutStoringAnything) {
    recordEvents();
    build();
    Text& question = notice->addComponent<Text>();
    question.setText("¿Aceptas?");
    // The first refusal writes its explanation into this text, so it has to be set before that
    // call.
    policy->textoAviso = question;
    policy->CancelarPoliticaPrivacidad();
    EXPECT_FALSE(test.engine().quitRequested());
    EXPECT_EQ(question.text(), ShowPoliticasDePrivacidad::textoRechazo);
    EXPECT_TRUE(notice && notice->activeSelf()) << "both choices stay";
    policy->CancelarPoliticaPrivacidad();
    EXPECT_TRUE(test.engine().quitRequested());
    EXPECT_FALSE(accepted());
    EXPECT_TRUE(notice);
    // Recording began before the scene was built, so its creation is covered too: not even the
    // refusal is saved.
    EXPECT_TRUE(events("store", "key").empty());
}

TEST_F(PrivacyNotice, TheLinkOpensThePolicyPage) {
    recordEvents();
    build();
    policy->LinkPoliticaPrivacidad();
    EXPECT_EQ(events("url", "address"),
              (std::vector<std::string>{ConfiguracionServicios::direccionPoliticaPrivacidad()}));
}

// The policy is a page shipped with the app, opened as a local file.
TEST(PrivacyPolicy, IsALocalPageThatExists) {
    const std::string address = ConfiguracionServicios::direccionPoliticaPrivacidad();
    ASSERT_EQ(address.rfind("file:///", 0), 0u) << address;
    EXPECT_TRUE(std::filesystem::is_regular_file(address.substr(std::string("file://").size()))) << address;
}

// No developer page is configured: the button hides instead of opening nothing.
TEST_F(PrivacyNotice, MoreAppsHidesWhileNoPageIsConfigured) {
    ASSERT_TRUE(ConfiguracionServicios::direccionPaginaDesarrollador.empty());
    SceneObject* button = nullptr;
    test.start("WELCOME", [&](Scene& scene) {
        button = &scene.createObject("MasApps");
        button->addComponent<ShowMoreAppsAndGames>();
    });
    test.frames(1);
    // The object is switched off, not destroyed, so the raw pointer can still be read.
    EXPECT_FALSE(button->activeSelf());
}

TEST(DesktopServices, AHeadlessPlatformRecordsAddressesAndHasNoAdsOrReviews) {
    TestPlatform fixture;
    Platform& platform = fixture.platform();
    std::filesystem::path file = fixture.dataDir() / "events.jsonl";
    // Opened before the browser is used, because an address is recorded only once the events file
    // is open.
    platform.events().open(file);
    platform.browser().open("https://perico.example/a");
    EXPECT_EQ(eventValues(readEvents(file), "url", "address"),
              (std::vector<std::string>{"https://perico.example/a"}));

    // The results below start out different from what is expected, so a callback that does not run
    // fails the test. They are read straight after each call, because these services answer before
    // they return.
    bool started = false;
    platform.advertising().start([&] { started = true; });
    EXPECT_TRUE(started);
    std::optional<std::string> error;
    bool gotAd = true;
    platform.advertising().loadInterstitial(
        "unidad", [&](std::shared_ptr<InterstitialAd> ad, std::optional<std::string> e) {
            gotAd = ad != nullptr;
            error = e;
        });
    EXPECT_FALSE(gotAd);
    EXPECT_EQ(error, std::string(UnavailableAdvertising::reason));

    int code = ReviewService::noError;
    platform.review().requestReviewFlow([&](int answer, std::shared_ptr<const ReviewInfo> info) {
        code = answer;
        EXPECT_FALSE(info);
    });
    EXPECT_EQ(code, ReviewService::unavailable);
}

} // namespace
