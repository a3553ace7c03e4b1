/*
 * Drives the interstitial ad controller against recording fakes and checks which calls reach the
 * ad service and which analytics events go out. start() builds a world holding one controller and
 * runs a frame, request() asks for an ad through NativeController, and the tests then compare the
 * recorded lists. What the fake ad service should do is set before start(), because initialising
 * and the first load happen there.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/store/Store.h"
#include "services/AdsController.h"
#include "services/NativeController.h"
#include "services/ServiceProviders.h"

namespace {
const std::string kPlacement = "android_ovix_ad_placement_Android_Interstitial";

class AdsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::openMemory();
        // The providers are given the addresses of the fixture's own fakes, so TearDown() has to
        // reset them before the fixture is destroyed.
        ServiceProviders::install(&analytics);
        ServiceProviders::install(&ads);
    }
    void TearDown() override {
        // The world goes first, so the controller is destroyed while the fakes and the store are
        // still in place.
        world.reset();
        ServiceProviders::reset();
        AdsController::resetForTests();
        NativeController::resetForTests();
        Store::close();
    }
    AdsController* start() {
        world.reset();
        world = std::make_unique<World>();
        GameObject* o = GameObject::create("Services");
        auto* c = o->addComponent<AdsController>();
        // One frame lets the controller start; the initialize and load calls are recorded by the
        // time this returns.
        world->frame(0.02f);
        return c;
    }
    // Each request's outcome: "shown" or "skipped" (no show asked of the service).
    std::string request() {
        // Comparing counts rather than looking for a call keeps earlier shows from being taken for
        // this one.
        const int before = ads.count("show Android_Interstitial");
        NativeController::showInterstitial();
        return ads.count("show Android_Interstitial") > before ? "shown" : "skipped";
    }

    RecordingAnalytics analytics;
    RecordingAds ads;
    std::unique_ptr<World> world;
};

TEST_F(AdsControllerTest, EverySecondRequestOfTheRunShowsStartingWithTheFirst) {
    start();
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"initialize aerolark-desktop", "load Android_Interstitial"}));
    // First run: the menu asks nothing (it only records the install), so the first death shows. A later
    // start: the menu's request is the run's first and shows, the first death after it is skipped, the
    // second shows.
    EXPECT_EQ(request(), "shown");
    EXPECT_EQ(request(), "skipped");
    EXPECT_EQ(request(), "shown");
    // Requests one and three each leave the placement event and then the try; request two leaves
    // only the cancellation between them.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{kPlacement, "android_ovix_ad_show_try",
                                                          "android_ovix_ad_show_cancelled", kPlacement,
                                                          "android_ovix_ad_show_try"}));
}

TEST_F(AdsControllerTest, ARequestWithNoAdLoadedStartsALoadAndShowsNothingButTakesItsTurn) {
    ads.loads = false;
    start();
    EXPECT_EQ(request(), "skipped");
    EXPECT_EQ(ads.count("load Android_Interstitial"), 2) << "the start's load and the request's";
    EXPECT_TRUE(analytics.events.empty());
    ads.loads = true;
    EXPECT_EQ(request(), "skipped") << "the second request of the run is cancelled even with an ad ready";
    // The cancellation shows that the empty first request was counted; otherwise this one would
    // have been the first and not cancelled.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"android_ovix_ad_show_cancelled"});
}

TEST_F(AdsControllerTest, WithoutAFinishedInitialisationARequestDoesNothing) {
    ads.initialises = false;
    AdsController* c = start();
    EXPECT_EQ(request(), "skipped");
    EXPECT_EQ(ads.count("load Android_Interstitial"), 0);
    c->onInitializationFailed("INTERNAL_ERROR", "no network");
    EXPECT_FALSE(c->isInitialized);
}

TEST_F(AdsControllerTest, TheServiceCallbacksSendTheirEventsAndAFinishedShowLoadsTheNext) {
    AdsController* c = start();
    request();
    // Drops the events of the request itself, so that only those of the callbacks are compared.
    analytics.events.clear();
    c->onShowStart("Android_Interstitial");
    c->onShowClick("Android_Interstitial");
    c->onShowComplete("Android_Interstitial", true);
    c->onShowFailure("Android_Interstitial", "VIDEO_PLAYER_ERROR", "broken");
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"android_ovix_ad_show_ready", "android_ovix_ad_show_not_ready"}));
    // One load from the start and one more from the four callbacks together.
    EXPECT_EQ(ads.count("load Android_Interstitial"), 2);
    c->onAdFailedToLoad("Android_Interstitial", "NO_FILL", "none");
    EXPECT_FALSE(c->isLoaded);
}

TEST_F(AdsControllerTest, ASecondSceneWithTheControllerKeepsTheFirst) {
    AdsController* first = start();
    GameObject* copy = GameObject::create("Services");
    copy->addComponent<AdsController>();
    // The duplicate is added to the same world, as start() would replace it; after this frame the
    // name finds only the first object, and the service has still been initialised once.
    world->frame(0.02f);
    EXPECT_EQ(AdsController::instance(), first);
    EXPECT_EQ(GameObject::find("Services"), first->gameObject());
    EXPECT_EQ(ads.count("initialize aerolark-desktop"), 1);
}
}  // namespace
