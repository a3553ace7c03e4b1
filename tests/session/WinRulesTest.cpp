// The three win rules and their stars at the bounds of their times, and the level timer that counts,
// estimates and declares the time-out.
#include <cmath>

#include "SessionFixture.h"
#include "platform/render/TextMesh.h"
#include "session/CheckPointsType.h"
#include "session/FinalPositionType.h"
#include "session/RandomCheckPointsType.h"
#include "session/TimerScript.h"

namespace {
struct StarCase {
    int missionId;
    float t;  // level time, s
    int stars;
};
}  // namespace

TEST_F(SessionTest, StarsAtTheBoundsOfEachRule) {
    const StarCase cases[] = {
        // "1 - CheckPoints", g = 50, time left: 3 from 50 s, 2 from 40 s, 1 above 0.
        {0, 60.0f, 3},
        {0, 50.0f, 3},
        {0, std::nextafter(50.0f, 0.0f), 2},
        {0, 45.0f, 2},
        {0, 40.0f, 2},
        {0, std::nextafter(40.0f, 0.0f), 1},
        {0, 10.0f, 1},
        {0, 0.01f, 1},
        {0, 0.0f, 0},
        // "3 - Random CheckPoints", g = 20: the same rule, 2 stars from 16 s.
        {2, 20.0f, 3},
        {2, 16.0f, 2},
        {2, 15.99f, 1},
        // "5 - Landing", g = 300, time flown: 3 to 300 s, 2 to 420 s, 1 to 510 s.
        {4, 290.0f, 3},
        {4, 300.0f, 3},
        {4, 300.01f, 2},
        {4, 400.0f, 2},
        {4, 420.0f, 2},
        {4, 420.01f, 1},
        {4, 500.0f, 1},
        {4, 510.0f, 1},
        {4, 510.01f, 0},
        // "27 - Landing" counts down from 30 s (g = 100): stars from the time left, as the checkpoint rule.
        {26, 120.0f, 3},
        {26, 100.0f, 3},
        {26, 80.0f, 2},
        {26, 30.0f, 1},
        {26, 0.0f, 0},
    };
    for (const StarCase& c : cases) {
        beginMission(c.missionId);
        game().timerTime = c.t;
        EXPECT_EQ(GameManager::gameTypeHandler->calculateLevelStars(), c.stars)
            << "mission " << c.missionId + 1 << " at " << c.t << " s";
    }
}

TEST_F(SessionTest, EveryPlacedCheckpointWinsAndFinishIsIgnored) {
    beginMission(0);
    auto* rule = dynamic_cast<CheckPointsType*>(GameManager::gameTypeHandler.get());
    ASSERT_NE(rule, nullptr);
    for (int i = 0; i < 3; ++i) game().registerCheckpoint();
    EXPECT_EQ(game().checkPointInfo, "0/3");
    game().enterPositionEvent("checkpoint");
    game().enterPositionEvent("finish");
    game().enterPositionEvent("checkpoint");
    EXPECT_EQ(game().checkPointInfo, "2/3");
    EXPECT_FALSE(game().isGameFinished);
    game().enterPositionEvent("checkpoint");
    EXPECT_EQ(game().checkPointInfo, "3/3");
    EXPECT_EQ(game().winCount(), 1);
    EXPECT_EQ(sounds.count(SessionSounds::checkPointSound), 3);
    EXPECT_TRUE(pages.has("message COMPLETED!!!"));
    EXPECT_TRUE(pages.has("openWinMenu 1"));
    EXPECT_TRUE(Log::recentContains("analytics event: android_win_Mission_0"));
}

TEST_F(SessionTest, RandomCheckpointsCountTowardsTheLevelsNumber) {
    beginMission(2);  // "3 - Random CheckPoints": 3 needed
    ASSERT_NE(dynamic_cast<RandomCheckPointsType*>(GameManager::gameTypeHandler.get()), nullptr);
    EXPECT_EQ(game().checkPointInfo, "0/3");
    game().registerCheckpoint();  // a born checkpoint registers, but the total stays the level's
    game().enterPositionEvent("checkpoint");
    EXPECT_EQ(game().checkPointInfo, "1/3");
    game().enterPositionEvent("checkpoint");
    EXPECT_FALSE(game().isGameFinished);
    game().enterPositionEvent("checkpoint");
    EXPECT_EQ(game().winCount(), 1);
}

TEST_F(SessionTest, FinalPositionWinsOnlyAtTheFinishAfterAllCheckpoints) {
    beginMission(4);  // "5 - Landing"
    ASSERT_NE(dynamic_cast<FinalPositionType*>(GameManager::gameTypeHandler.get()), nullptr);
    game().registerCheckpoint();
    game().registerCheckpoint();
    game().enterPositionEvent("finish");
    EXPECT_FALSE(game().isGameFinished);
    game().enterPositionEvent("checkpoint");
    game().enterPositionEvent("checkpoint");
    EXPECT_EQ(game().checkPointInfo, "2/2");
    EXPECT_FALSE(game().isGameFinished) << "a checkpoint alone never wins";
    game().enterPositionEvent("finish");
    EXPECT_EQ(game().winCount(), 1);

    // Without placed checkpoints the first "finish" wins.
    beginLesson("LANDING", 0);
    game().enterPositionEvent("finish");
    EXPECT_EQ(game().winCount(), 2);
}

TEST_F(SessionTest, WhenTheRulesLoseOnTime) {
    struct Case {
        const char* group;  // nullptr: a mission
        int id;
        bool losesOnTime;
    };
    const Case cases[] = {
        {nullptr, 0, true},     // checkpoints
        {nullptr, 2, true},     // random checkpoints
        {nullptr, 4, true},     // count-up landing with a star time
        {nullptr, 26, true},    // count-down landing
        {"LANDING", 0, false},  // landing lesson: no star time, never out of time
    };
    for (const Case& c : cases) {
        if (c.group)
            beginLesson(c.group, c.id);
        else
            beginMission(c.id);
        const int deaths = game().deathCount();
        game().timerFinished();
        EXPECT_EQ(game().deathCount() - deaths, c.losesOnTime ? 1 : 0)
            << (c.group ? c.group : "mission") << " " << c.id;
        if (c.losesOnTime) {
            EXPECT_EQ(game().lastDeathReason(), GameManager::DeathReason::TIME);
        }
    }
}

TEST_F(SessionTest, TheBaseRuleReactsToNothing) {
    // A play in progress, with the base rule in charge: every event reaches it through GameManager, as
    // the checkpoints, finish zones and timer send them; a rule that wrongly won, lost or restarted the
    // play would show in the outcome, the counts and the timer.
    beginMission(0);
    GameManager::gameTypeHandler = std::make_unique<AbstractType>();
    game().timerTime = 12.5f;
    pages.calls.clear();
    auto fireEverything = [&] {
        GameManager::gameTypeHandler->gameStart();
        GameManager::gameTypeHandler->checkWin();
        game().registerCheckpoint();
        game().enterPositionEvent("checkpoint");
        game().enterPositionEvent("finish");
        game().timerFinished();
    };
    fireEverything();
    EXPECT_EQ(GameManager::gameTypeHandler->calculateLevelStars(), 3);
    EXPECT_FALSE(game().isGameFinished);
    EXPECT_EQ(game().winCount(), 0);
    EXPECT_EQ(game().deathCount(), 0);
    EXPECT_EQ(game().timerTime, 12.5f);
    EXPECT_TRUE(pages.calls.empty());
    // A finished play stays finished, with its one outcome.
    game().doWinAction();
    fireEverything();
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_EQ(game().winCount(), 1);
    EXPECT_EQ(game().deathCount(), 0);
}

// --- The level timer ---

class TimerTest : public SessionTest {
  protected:
    TimerScript* startTimer() {
        GameObject* panel = GameObject::create("LevelTimer");
        text = panel->addComponent<TextMesh>();
        text->color = glm::vec4(1.0f);
        TimerScript* timer = panel->addComponent<TimerScript>();
        timer->warningColor = {1, 1, 0, 1};
        timer->problemColor = {1, 0, 0, 1};
        return timer;
    }
    TextMesh* text = nullptr;
};

TEST_F(TimerTest, ACountDownEndsTheLevelWithTimeWithinAnEstimate) {
    beginMission(0);  // "1 - CheckPoints", 210 s
    TimerScript* timer = startTimer();
    world.simulate(0.1f);
    EXPECT_TRUE(timer->isDownTimer);
    EXPECT_EQ(text->text, "03:29");
    world.simulate(100.0f);
    EXPECT_EQ(timer->calculatedStarCount, 3);
    world.simulate(72.0f);  // ~38 s left: under 80 percent of the 50 s star time
    EXPECT_EQ(timer->calculatedStarCount, 1);
    EXPECT_EQ(text->color, timer->problemColor);
    EXPECT_FALSE(game().isGameFinished);
    world.simulate(37.5f);  // 0.4 s left
    EXPECT_FALSE(game().isGameFinished);
    double lostAt = 0.0;
    for (int i = 0; i < 100 && !game().isGameFinished; ++i) {
        world.simulate(0.1f);
        lostAt = world.time().time;
    }
    ASSERT_TRUE(game().isGameFinished);
    // Lost at the first step after the next estimate that sees no time left: at most 0.7 s late.
    EXPECT_GE(lostAt, 210.0);
    EXPECT_LE(lostAt, 210.0 + 0.7 + 0.2);
    EXPECT_EQ(game().lastDeathReason(), GameManager::DeathReason::TIME);
    EXPECT_EQ(game().timerTime, 0.0f);
    EXPECT_EQ(text->text, "00:00");
    EXPECT_TRUE(pages.has("openDeathMenu 7"));
}

TEST_F(TimerTest, ACountUpWithoutAStarTimeNeverTimesOut) {
    beginLesson("TAKEOFF", 0);  // no limit, no star time
    TimerScript* timer = startTimer();
    world.simulate(900.0f);
    EXPECT_FALSE(timer->isDownTimer);
    EXPECT_FALSE(game().isGameFinished);
    // 45000 additions of the 32-bit step drift by a fraction of a second.
    EXPECT_NEAR(game().timerTime, 900.0f, 1.0f);
    EXPECT_EQ(text->text, "") << "no time limit and no star time: nothing to show";
}

TEST_F(TimerTest, ACountUpLandingIsLostPastItsLastStar) {
    beginMission(4);  // "5 - Landing", g = 300: lost past 510 s
    TimerScript* timer = startTimer();
    world.simulate(350.0f);
    EXPECT_EQ(text->text.substr(0, 3), "05:");
    EXPECT_EQ(text->color, timer->warningColor);
    world.simulate(159.0f);
    EXPECT_FALSE(game().isGameFinished);
    world.simulate(2.0f);
    EXPECT_TRUE(game().isGameFinished);
    EXPECT_EQ(game().lastDeathReason(), GameManager::DeathReason::TIME);
}

TEST_F(TimerTest, FreeFlightShowsNothingAndNeverTimesOut) {
    game().gameMode = GameManager::GameMode::Free;
    game().awakeGame();
    startTimer();
    world.simulate(30.0f);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(game().isGameFinished);
}

TEST_F(TimerTest, TheTimeStandsStillWhileTheGameIsPaused) {
    beginMission(0);
    startTimer();
    world.simulate(1.0f);
    const float left = game().timerTime;
    Time::setTimeScale(0.0f);
    world.simulate(5.0f);
    EXPECT_EQ(game().timerTime, left);
}
