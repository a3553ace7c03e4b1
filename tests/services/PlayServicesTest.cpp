/*
 * Follows achievements and scores from the static calls of PlayServiceUtilScript to a recording
 * kit, through sign-in, refusal and waiting. A request made while signed out is kept in a slot on
 * the live component and sent when the kit reports the sign-in. The stored "connection_refused"
 * value decides whether a new sign-in may be tried, and it outlives a restart of the component.
 * Kit options that affect the automatic sign-in must be set before start(), which runs the first
 * frame.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/store/Store.h"
#include "services/PlayServiceUtilScript.h"
#include "services/ServiceProviders.h"

namespace {
const std::string kBoard = PlayServiceUtilScript::LEADERBOARD_ID;

class PlayServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::openMemory();
        ServiceProviders::install(&kit);
    }
    void TearDown() override {
        // Destroys the component while the kit is still installed, then drops the pointer to the
        // kit.
        world.reset();
        ServiceProviders::reset();
        PlayServiceUtilScript::resetForTests();
        Store::close();
    }
    PlayServiceUtilScript* start() {
        // Destroys the old world before the new one is built; the assignment alone would construct
        // the new one while the old still existed.
        world.reset();
        world = std::make_unique<World>();
        auto* s = GameObject::create("Services")->addComponent<PlayServiceUtilScript>();
        // One frame lets the component start, which is when the automatic sign-in takes place.
        world->frame(0.02f);
        return s;
    }

    RecordingKit kit;
    std::unique_ptr<World> world;
};

TEST_F(PlayServicesTest, TheFirstStartSignsInAndSendsAtOnceWhileConnected) {
    start();
    EXPECT_TRUE(PlayServiceUtilScript::isConnected());
    EXPECT_EQ(PlayServiceUtilScript::localPlayer(), "Test pilot");
    PlayServiceUtilScript::reportAchievement("achievement_cessna");
    PlayServiceUtilScript::submitScore(1200, kBoard);
    EXPECT_EQ(kit.calls, (std::vector<std::string>{"authenticate", "achievement achievement_cessna 100",
                                                   "score 1200 " + kBoard}));
}

TEST_F(PlayServicesTest, APurchaseWhileSignedOutWaitsAndGoesOutWithTheSignIn) {
    kit.available = false;  // no automatic sign-in at the start
    PlayServiceUtilScript* s = start();
    EXPECT_FALSE(PlayServiceUtilScript::isConnected());
    // Set after the start because it concerns the next request only: reporting an achievement asks
    // for a sign-in even though the automatic one was skipped.
    kit.signsInAtOnce = false;
    PlayServiceUtilScript::reportAchievement("achievement_beaver");
    // count matches by prefix, so this rules out a report for any achievement id.
    EXPECT_EQ(kit.count("achievement"), 0);
    EXPECT_EQ(s->afterConnectActionName, "UnlockAchievement");
    EXPECT_EQ(Store::getInt("connection_refused"), 1) << "a sign-in that did not finish at once";

    // The kit reports the sign-in later: the waiting achievement goes out and the refusal is lifted.
    kit.completeSignInLater();
    EXPECT_TRUE(PlayServiceUtilScript::isConnected());
    EXPECT_EQ(kit.count("achievement achievement_beaver 100"), 1);
    EXPECT_EQ(Store::getInt("connection_refused"), 0);
    EXPECT_TRUE(s->afterConnectActionName.empty());
    kit.completeSignInLater();
    EXPECT_EQ(kit.count("achievement"), 1) << "the slot is empty after it ran";
}

TEST_F(PlayServicesTest, ARefusedSignInBlocksTheWaitingAchievement) {
    // Stored before the start, so it holds back both the automatic sign-in and the one the
    // achievement would ask for.
    Store::setInt("connection_refused", 1);
    start();
    PlayServiceUtilScript::reportAchievement("achievement_piper");
    EXPECT_EQ(kit.count("authenticate"), 0);
    EXPECT_EQ(kit.count("achievement"), 0);
    EXPECT_FALSE(PlayServiceUtilScript::isConnected());
}

TEST_F(PlayServicesTest, TheNewerWaitingScoreReplacesTheOlderAndAScoreOfZeroIsNotSent) {
    kit.available = false;
    kit.signsInAtOnce = false;
    PlayServiceUtilScript* s = start();
    PlayServiceUtilScript::submitScore(100, kBoard);
    // There is a single slot for a score, so 250 overwrites 100. The full call list below also
    // shows that two submissions led to only one sign-in request.
    PlayServiceUtilScript::submitScore(250, kBoard);
    EXPECT_EQ(s->currentLeaderboardScoreToSubmit, 250);
    kit.completeSignInLater();
    EXPECT_EQ(kit.calls, (std::vector<std::string>{"authenticate", "score 250 " + kBoard}));

    PlayServiceUtilScript::resetForTests();
    kit.calls.clear();
    // The fake keeps its signed-in state from the first half; left true, the restarted component
    // would count as connected and nothing would wait.
    kit.authenticated = false;
    s = start();
    PlayServiceUtilScript::submitScore(0, kBoard);
    kit.completeSignInLater();
    EXPECT_EQ(kit.count("score"), 0);
}

TEST_F(PlayServicesTest, AnAchievementAlreadyReportedIsNotSentAgain) {
    start();
    // The mark is stored under "achievement_reported_" followed by the full id, and it stops the
    // report even while connected.
    Store::setInt("achievement_reported_achievement_amphian", 1);
    PlayServiceUtilScript::reportAchievement("achievement_amphian");
    EXPECT_EQ(kit.count("achievement"), 0);
}

TEST_F(PlayServicesTest, TheButtonsShowTheViewsAndSignInFirstWhenNeeded) {
    PlayServiceUtilScript* s = start();
    Store::setInt("connection_refused", 1);  // stays untouched while connected
    EXPECT_TRUE(s->onClick("Leaderboard"));
    EXPECT_EQ(kit.count("leaderboard " + kBoard), 1);
    EXPECT_EQ(Store::getInt("connection_refused"), 1);
    // The return value tells whether the name was one of the script's own buttons.
    EXPECT_FALSE(s->onClick("MenuButton"));

    // Signed out after a refusal: the button lifts it, signs in and shows the view on the next pass.
    PlayServiceUtilScript::resetForTests();
    // Keeps the start from signing in, so the click itself has to do it. The refusal stored above
    // is still 1.
    kit.available = false;
    kit.authenticated = false;
    s = start();
    EXPECT_TRUE(s->onClick("Achievements"));
    // The click has signed in, but the view waits for the next frame.
    EXPECT_EQ(kit.count("achievements"), 0);
    world->frame(0.02f);
    EXPECT_EQ(kit.count("achievements"), 1);
    EXPECT_EQ(Store::getInt("connection_refused"), 0);
}
}  // namespace
