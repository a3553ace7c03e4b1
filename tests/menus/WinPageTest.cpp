// The win page and its settlement: rank rules, progress, the first win's award paid once, better stars
// stored and counted one by one, the next button, and one transaction for all of it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../progress/KilledAtWrite.h"
#include "../support/TempDir.h"
#include "MenuFixture.h"
#include "menus/WinMenuScript.h"
#include "menus/WinSettlement.h"
#include "platform/render/TextMesh.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreBackend.h"
#include "progress/Keys.h"
#include "session/AbstractType.h"

namespace {

using Mode = GameManager::GameMode;

// A win rule that awards a set number of stars.
class StarsRule : public AbstractType {
  public:
    explicit StarsRule(int stars) : stars_(stars) {}
    int calculateLevelStars() override { return stars_; }

  private:
    int stars_;
};

class WinPageTest : public MenuTest {
  protected:
    PlayerModel& player() { return PlayerModel::instance(); }
    const Level& mission(int id) { return *Levels::instance().getByIndex(id); }
    // Plays the mission, wins it with `stars` and runs the frames until the page has settled.
    WinMenuScript& win(int id, int stars) {
        playMission(id);
        GameManager::gameTypeHandler = std::make_unique<StarsRule>(stars);
        game().doWinAction();
        frames(1.05f);
        EXPECT_EQ(pages().shownPage(), "Win");
        return *pages().pages.winMenu->getComponent<WinMenuScript>();
    }
};

TEST_F(WinPageTest, RankRulesOnlyEverRaiseTheRank) {
    struct Case {
        Mode mode;
        int id;
        int rankBefore;
        int rankAfter;
    };
    const Case cases[] = {
        {Mode::Mission, 1, 0, 1},  {Mode::Mission, 1, 3, 3},  {Mode::Training, 1, 0, 1},
        {Mode::Training, 5, 1, 1}, {Mode::Mission, 5, 0, 2},  {Mode::Mission, 5, 1, 2},
        {Mode::Mission, 5, 2, 2},  {Mode::Mission, 9, 0, 3},  {Mode::Mission, 9, 2, 3},
        {Mode::Mission, 9, 4, 4},  {Mode::Mission, 29, 0, 4}, {Mode::Mission, 29, 3, 4},
        {Mode::Mission, 3, 0, 0},  {Mode::Mission, 0, 2, 2},
    };
    for (const Case& c : cases) {
        player().setPlayerRank(c.rankBefore);
        WinSettlement::setPilotRank(c.mode, c.id);
        EXPECT_EQ(player().playerRank(), c.rankAfter) << "id " << c.id << " from rank " << c.rankBefore;
    }
}

TEST_F(WinPageTest, TheFirstWinPaysOnceAndOpensTheNextMissionAndTheReplayPaysNothing) {
    const int award = mission(0).moneyAward;
    ASSERT_GT(award, 0);
    WinMenuScript& first = win(0, 2);
    EXPECT_EQ(player().money(), PlayerModel::kFirstRunMoney + award);
    EXPECT_EQ(player().achievedMission(), 1);
    EXPECT_EQ(first.missionReward->text, std::to_string(award) + "$");
    EXPECT_EQ(first.description->text, WinSettlement::kFirstWin);
    // The header shows the new money and level.
    EXPECT_EQ(pages().moneyText->text, std::to_string(PlayerModel::kFirstRunMoney + award) + "$");
    EXPECT_EQ(pages().levelText->text, "Level 1");
    EXPECT_TRUE(first.nextButton->activeSelf());

    WinMenuScript& again = win(0, 2);
    EXPECT_EQ(player().money(), PlayerModel::kFirstRunMoney + award);
    EXPECT_EQ(again.missionReward->text, "0$");
    EXPECT_EQ(again.description->text, WinSettlement::kAgain);
    EXPECT_EQ(player().achievedMission(), 1);
    // And the same after a restart of the game.
    PlayerModel::resetForTests();
    EXPECT_EQ(PlayerModel::instance().money(), PlayerModel::kFirstRunMoney + award);
}

TEST_F(WinPageTest, ABetterScoreIsStoredAndItsStarsAreCountedOneByOne) {
    WinMenuScript& page = win(0, 2);
    EXPECT_EQ(player().getStars(0), 2);
    // At the page's first frame star 0 is uncovered; the next 0.6 s of real time later, the third stays.
    ASSERT_EQ(page.missionStars.size(), 3u);
    EXPECT_FALSE(pages().winPageSettled());
    frames(0.7f);
    EXPECT_FALSE(page.missionStars[0]->activeSelf());
    EXPECT_FALSE(page.missionStars[1]->activeSelf());
    EXPECT_TRUE(page.missionStars[2]->activeSelf());
    frames(1.3f);
    EXPECT_TRUE(pages().winPageSettled());
    EXPECT_EQ(sounds.count(SessionSounds::checkPointSound), 2);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Fewer stars: nothing stored, no count, the page shows this flight's star at once.
    sounds.clips.clear();
    WinMenuScript& worse = win(0, 1);
    EXPECT_EQ(player().getStars(0), 2);
    EXPECT_TRUE(pages().winPageSettled());
    EXPECT_EQ(sounds.count(SessionSounds::checkPointSound), 0);
    EXPECT_FALSE(worse.missionStars[0]->activeSelf());
    EXPECT_TRUE(worse.missionStars[1]->activeSelf());

    // Three on a replay: stored and counted; the mission was the newest won, so the first praise.
    WinMenuScript& best = win(0, 3);
    EXPECT_EQ(player().getStars(0), 3);
    EXPECT_EQ(best.description->text, WinSettlement::kFirstWin);
    frames(2.0f);
    EXPECT_EQ(sounds.count(SessionSounds::checkPointSound), 3);
}

TEST_F(WinPageTest, ABetterScoreOnAnOlderMissionIsPraisedAsBetter) {
    player().setAchievedMission(5);
    WinMenuScript& page = win(2, 3);
    EXPECT_EQ(page.description->text, WinSettlement::kBetter);
    EXPECT_EQ(page.missionReward->text, "0$");
}

TEST_F(WinPageTest, TheNextButtonShowsOnlyWhenANextLevelExists) {
    player().setAchievedMission(29);
    EXPECT_FALSE(win(29, 3).nextButton->activeSelf());
    EXPECT_EQ(player().playerRank(), 4);
    EXPECT_EQ(player().achievedMission(), 30);

    playLesson("LANDING", 3);
    GameManager::gameTypeHandler = std::make_unique<StarsRule>(0);
    game().doWinAction();
    frames(1.05f);
    WinMenuScript& lesson = *pages().pages.winMenu->getComponent<WinMenuScript>();
    EXPECT_FALSE(lesson.nextButton->activeSelf());
    EXPECT_TRUE(lesson.trainingContainer->activeSelf());
    EXPECT_FALSE(lesson.missioinContainer->activeSelf());
}

TEST_F(WinPageTest, ALessonPassedBeforeKeepsItsProgressAndShieldsTheLessonsAbove) {
    player().setTrainingCurrentLevelByGroup("FLIGHT", 3);
    playLesson("FLIGHT", 1);
    GameManager::gameTypeHandler = std::make_unique<StarsRule>(3);
    game().doWinAction();
    frames(1.05f);
    WinMenuScript& page = *pages().pages.winMenu->getComponent<WinMenuScript>();
    EXPECT_EQ(page.description->text, WinSettlement::kAgain);
    EXPECT_EQ(player().getTrainingCurrentLevelByGroup("FLIGHT"), 3);
    ASSERT_EQ(page.trainingShields.size(), 4u);
    EXPECT_FALSE(page.trainingShields[2]->activeSelf());
    EXPECT_TRUE(page.trainingShields[3]->activeSelf());
    EXPECT_TRUE(page.nextButton->activeSelf());
    EXPECT_EQ(page.trainingType->text, "FLIGHT");
}

TEST_F(WinPageTest, TheNextButtonLoadsTheNextMission) {
    win(0, 3);
    click("NextButton");
    EXPECT_EQ(pages().shownPage(), "Loading");
    for (int i = 0; i < 10 && gameLoads < 2; ++i) frame();
    EXPECT_EQ(gameLoads, 2);
    EXPECT_EQ(game().currentLevel, Levels::instance().getByIndex(1));
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Mission);
}

TEST_F(WinPageTest, AWinSettledInOneTransactionLeavesAllOrNothingWhereverTheGameEnds) {
    // Winning the second mission writes the rank, the progress, the money and the stars.
    const int award = mission(1).moneyAward;
    bool sawNothing = false, sawAll = false;
    for (int n = 1; n <= 6; ++n) {
        TempDir dir;
        Store::close();
        ASSERT_TRUE(Store::open(dir.path()));
        resetMenuSingletons();
        player().setAchievedMission(1);  // the first run's set-up and mission 1 are done
        Store::close();
        resetMenuSingletons();
        const pid_t pid = fork();
        if (pid == 0) {
            Log::setQuiet(true);
            Store::setBackend(
                std::make_shared<KilledAtWrite>(SqliteStore::open(dir.path() / Store::kFileName), n));
            WinSettlement::settle(Mode::Mission, mission(1), 3);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(Store::open(dir.path()));
        resetMenuSingletons();
        const bool paid = player().money() == PlayerModel::kFirstRunMoney + award;
        const bool recorded = player().achievedMission() == 2;
        const bool stars = player().getStars(1) == 3;
        const bool ranked = player().playerRank() == 1;
        EXPECT_TRUE((paid && recorded && stars && ranked) || (!paid && !recorded && !stars && !ranked))
            << "killed at write " << n << ": paid " << paid << ", recorded " << recorded << ", stars "
            << stars << ", rank " << ranked;
        sawAll = sawAll || (paid && recorded);
        sawNothing = sawNothing || (!paid && !recorded);
        if (WIFEXITED(status)) break;  // every write happened: nothing later to kill
    }
    EXPECT_TRUE(sawNothing);
    EXPECT_TRUE(sawAll);
    Store::close();
}

}  // namespace
