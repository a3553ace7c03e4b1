// The desktop services' screens in the game scene: the house interstitial, the review card and the
// leaderboard page, with the real providers (the house ads and the local game services) and a flying
// aircraft that no screen may cover.
#include "MenuFixture.h"
#include "content/services/ServiceScreensView.h"
#include "content/services/ServicesContent.h"
#include "platform/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "services/AdsController.h"
#include "services/HouseAds.h"
#include "services/LocalGameServices.h"
#include "services/NativeController.h"
#include "services/PlayServiceUtilScript.h"
#include "services/RateUsUtil.h"
#include "services/ServicePause.h"
#include "services/ServiceProviders.h"

namespace {
class ServiceScreensTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ServiceProviders::install(&ads);
        ServiceProviders::install(&kit);
        Scenes::define(kGameScene, [this] {
            ++gameLoads;
            GameObject::create("gameUI");
            GamePages::build();
            GameObject::create("UICamera")->addComponent<Camera>()->orthographic = true;
            GameObject* aircraft = GameObject::create("Aircraft");
            aircraft->setTag("Player");
            aircraft->setLayer(Layers::id("Player"));
            ServicesContent::build();
        });
    }
    void TearDown() override {
        ServiceProviders::reset();
        NativeController::resetForTests();
        AdsController::resetForTests();
        PlayServiceUtilScript::resetForTests();
        ServicePause::resetForTests();
        MenuTest::TearDown();
    }
    // What the screen shows now: its close button's name, or "" with none up.
    std::string screen() {
        for (const char* b : {"CloseAdButton", "CloseServicePageButton", "ReviewYesButton"})
            if (shown(b)) return b;
        return "";
    }

    HouseAds ads;
    LocalGameServices kit;
};

TEST_F(ServiceScreensTest, AnInterstitialWaitsOutTheFlightThenPausesTheGameUntilItGoesByItself) {
    playMission(0);
    Time::setTimeScale(1.0f);
    NativeController::showInterstitial();  // the run's first request: it shows
    frames(1.0f);
    EXPECT_EQ(screen(), "") << "never over the flying aircraft";

    Time::setTimeScale(0.0f);  // the win page opens
    frame();
    EXPECT_EQ(screen(), "CloseAdButton");
    EXPECT_TRUE(ServicePause::held());
    EXPECT_EQ(NativeController::sentEvents().back(), "android_ovix_ad_show_ready");

    frames(ServiceScreensView::kHouseAdSeconds + 0.1f);
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(ServicePause::held());
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the win page keeps the game paused";
    EXPECT_TRUE(ServicePause::takeResumeClamp());
}

TEST_F(ServiceScreensTest, ACrashedAircraftIsNoFlightAndTheCloseButtonEndsTheCardAtOnce) {
    playMission(0);
    Time::setTimeScale(1.0f);
    GameObject::findWithTag("Player")->setLayer(Layers::id("PlayerDamaged"));
    NativeController::showInterstitial();
    frame();
    EXPECT_EQ(screen(), "CloseAdButton");
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the game stands while the card shows";
    click("CloseAdButton");
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ServiceScreensTest, AnAircraftStandingAtItsDestinationIsNoFlight) {
    playMission(0);
    Time::setTimeScale(1.0f);
    auto* body = GameObject::findWithTag("Player")->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({0.0f, 0.0f, 20.0f});
    RateUsUtil::showDialog();  // a contract done while it still rolls
    frame();
    EXPECT_EQ(screen(), "");
    body->setVelocity({0.0f, 0.0f, 0.2f});
    frame();
    EXPECT_EQ(screen(), "ReviewYesButton");
}

TEST_F(ServiceScreensTest, ASceneLoadedUnderTheCardGetsItBackAndStaysPaused) {
    playMission(0);
    Time::setTimeScale(0.0f);  // the pause page's restart
    NativeController::showInterstitial();
    frame();
    ASSERT_EQ(screen(), "CloseAdButton");
    playMission(0);  // the restart loads the scene again, which sets its time scale to 1
    Time::setTimeScale(1.0f);
    frame();
    EXPECT_EQ(screen(), "CloseAdButton");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    click("CloseAdButton");
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the new scene's own scale comes back";
}

TEST_F(ServiceScreensTest, TheReviewCardsAnswerIsStoredAndNotAskedAgain) {
    playMission(0);
    Time::setTimeScale(0.0f);
    RateUsUtil::showDialog();
    RateUsUtil::showDialog();  // a second win before the answer stacks no second card
    frame();
    ASSERT_EQ(screen(), "ReviewYesButton");
    click("ReviewYesButton");
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(Store::getString("review_answer"), "yes");
    RateUsUtil::showDialog();
    frame();
    EXPECT_EQ(screen(), "");
}

TEST_F(ServiceScreensTest, TheLeaderboardButtonShowsTheLocalTotals) {
    playMission(0);
    Time::setTimeScale(0.0f);
    frame();
    ASSERT_TRUE(PlayServiceUtilScript::isConnected()) << "the local profile signs in at the start";
    PlayerModel::instance().earnMoney(1500);
    click("Leaderboard");
    frame();
    EXPECT_EQ(screen(), "CloseServicePageButton");
    EXPECT_EQ(LocalGameServices::leaderboard().front().score, PlayerModel::instance().money());
    click("CloseServicePageButton");
    EXPECT_EQ(screen(), "");
}
}  // namespace
