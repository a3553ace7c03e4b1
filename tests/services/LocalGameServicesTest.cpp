/*
 * Exercises the on-device versions of leaderboard, achievements, review request and house ad,
 * which keep their data in the store and show their views through ServiceScreens. The screens used
 * here answer inside the call, so each request has finished by the time it returns and no frames
 * are needed. The clock is set by hand because results are filed by day. The store must be open
 * and the screens installed before the kit is used, and the fixture does both.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "services/HouseAds.h"
#include "services/LocalGameServices.h"
#include "services/ServiceScreens.h"

namespace {
// Screens that answer at once, and count what was asked.
struct AnsweringScreens : ServiceScreens {
    ReviewAnswer answer = ReviewAnswer::No;
    int reviews = 0, houseAds = 0;
    void showHouseAd(std::function<void()> shown, std::function<void()> closed) override {
        ++houseAds;
        // Both callbacks run before showHouseAd returns, shown first, so a listener sees its start
        // and its completion within a single show call.
        shown();
        closed();
    }
    void showLeaderboard(std::function<void()> closed) override { closed(); }
    void showAchievements(std::function<void()> closed) override { closed(); }
    void showReviewCard(std::function<void(ReviewAnswer)> answered) override {
        ++reviews;
        answered(answer);
    }
    bool busy() const override { return false; }
};

class LocalGameServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::openMemory();
        ServiceScreens::install(&screens);
        kit.requestAuthentication();
    }
    void TearDown() override {
        // Removes the pointer to the screens member before the fixture destroys it.
        ServiceScreens::install(nullptr);
        Clock::reset();
        Store::close();
    }
    void scoreOn(int day, int64_t score) {
        // fromFields gives an optional that is dereferenced unchecked, so day must be a valid day
        // of January. The clock stays at this time until it is set again.
        Clock::set(*DateTime::fromFields(2027, 1, day, 12));
        kit.reportScore("leaderboard_aerolark_leaderboard", score,
                        [](const std::string& e) { EXPECT_EQ(e, ""); });
    }
    AnsweringScreens screens;
    LocalGameServices kit;
};

TEST_F(LocalGameServicesTest, TheLeaderboardKeepsEachDaysBestTotalAndTheTenBestDays) {
    scoreOn(1, 500);
    scoreOn(1, 900);
    scoreOn(1, 700);  // a lower total later that day does not take the day's best
    auto board = LocalGameServices::leaderboard();
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 900);
    EXPECT_EQ(board[0].date, "2027-01-01");
    // Twelve more days score 2000 to 13000, which with the 900 of the first day makes thirteen
    // entries. Keeping the best ten drops 900, 2000 and 3000, so the last place holds 4000.
    for (int day = 2; day <= 13; ++day) scoreOn(day, 1000 * day);
    board = LocalGameServices::leaderboard();
    ASSERT_EQ(board.size(), LocalGameServices::kLeaderboardSize);
    EXPECT_EQ(board.front().score, 13000);
    EXPECT_EQ(board.back().score, 4000);
}

TEST_F(LocalGameServicesTest, ADamagedLeaderboardIsSetAsideNotWiped) {
    // The text breaks off inside an object, so it cannot be parsed. Reading the board then gives
    // an empty list, copies the raw text to a second key and logs the name of the first.
    Store::setString("local_leaderboard", "[{\"score\": 12");
    Log::clearRecent();
    EXPECT_TRUE(LocalGameServices::leaderboard().empty());
    EXPECT_EQ(Store::getString("local_leaderboard_damaged"), "[{\"score\": 12");
    EXPECT_TRUE(Log::recentContains("local_leaderboard"));
    // Recording still works after the damage: the new score starts a fresh board.
    scoreOn(3, 40);
    EXPECT_EQ(LocalGameServices::leaderboard().size(), 1u);
}

TEST_F(LocalGameServicesTest, AnAchievementKeepsTheDateOfItsFirstUnlock) {
    Clock::set(*DateTime::fromFields(2027, 1, 2, 9));
    // An achievement without a stored unlock has no date, and the result converts to false.
    EXPECT_FALSE(LocalGameServices::achievementDate("achievement_beaver"));
    kit.reportAchievement("achievement_beaver", 100.0, [](const std::string&) {});
    Clock::set(*DateTime::fromFields(2027, 3, 4, 9));
    kit.reportAchievement("achievement_beaver", 100.0, [](const std::string&) {});
    EXPECT_EQ(LocalGameServices::achievementDate("achievement_beaver"), "2027-01-02");
}

TEST_F(LocalGameServicesTest, TheReviewCardIsAskedUntilAnsweredOnce) {
    kit.requestReview();
    // The first request was answered "no" at once and that answer was stored, so this one must not
    // bring up a second card.
    kit.requestReview();
    EXPECT_EQ(screens.reviews, 1);
    EXPECT_EQ(LocalGameServices::reviewAnswer(), "no");
}

TEST_F(LocalGameServicesTest, TheHouseAdReportsItsShowAndOnlyOneAtATime) {
    // Records the callbacks in order. The two load and initialisation failures are left empty, so
    // such a failure would show as a missing "init" or "loaded" in the final list.
    struct Listener : AdvertisingService::Listener {
        std::vector<std::string> calls;
        void onInitializationComplete() override { calls.push_back("init"); }
        void onInitializationFailed(const std::string&, const std::string&) override {}
        void onAdLoaded(const std::string&) override { calls.push_back("loaded"); }
        void onAdFailedToLoad(const std::string&, const std::string&, const std::string&) override {}
        void onShowFailure(const std::string&, const std::string&, const std::string&) override {
            calls.push_back("failure");
        }
        void onShowStart(const std::string&) override { calls.push_back("start"); }
        void onShowClick(const std::string&) override {}
        void onShowComplete(const std::string&, bool) override { calls.push_back("complete"); }
    } listener;
    HouseAds ads;
    ads.initialize("id", false, &listener);
    ads.load("Android_Interstitial", &listener);
    ads.show("Android_Interstitial", &listener);
    // Without screens there is nowhere to show the ad, so the next show must report a failure,
    // with no start or completion before it.
    ServiceScreens::install(nullptr);
    ads.show("Android_Interstitial", &listener);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"init", "loaded", "start", "complete", "failure"}));
}
}  // namespace
