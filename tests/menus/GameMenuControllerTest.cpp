// The game scene's page controller on the real pages: scene changes, the pages with their time scale
// and music, the position panels, the pause description and the take-a-job rows.
#include <functional>

#include "MenuFixture.h"
#include "flight/PlayerUIMessageScript.h"
#include "menus/JobMenuItem.h"
#include "menus/MenuController.h"
#include "menus/TakeJobMenuScript.h"
#include "platform/render/TextMesh.h"
#include "session/JobPosition.h"

namespace {

// The base's two-step change alone, as a controller would use it.
class ProbeController : public MenuController<ProbeController> {
  public:
    // Hands the request to the base, which keeps the name in newScreen. Nothing is loaded here;
    // the change waits for the probe's next update().
    void ask(const std::string& scene) { loadScene(scene); }

  protected:
    void update() override {
        // With no request pending there is nothing to open, so the extra frame at the end of the
        // test must not load anything again.
        if (!isLoadingScene) return;
        lateOpenScene();
        isLoadingScene = false;
    }
};

class GameMenuControllerTest : public MenuTest {
  protected:
    std::string text(const char* object) {
        GameObject* o = GameObject::find(object);
        TextMesh* t = o ? o->getComponent<TextMesh>() : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(GameMenuControllerTest, TwoSceneChangesInOneFrameHappenOnceWithTheSecondName) {
    int aLoads = 0, bLoads = 0;
    Scenes::define("Test/A", [&] { ++aLoads; });
    // Each load of B makes a fresh probe. The first load supplies the one the test talks to, and
    // asking for B again makes the change visible as a second count.
    Scenes::define("Test/B", [&] {
        ++bLoads;
        GameObject::create("Probe")->addComponent<ProbeController>();
    });
    world.loadScene("Test/B");
    ProbeController* probe = ProbeController::instance();
    ASSERT_NE(probe, nullptr);
    // Both requests come before any frame runs, so the second name replaces the first while the
    // change is still waiting.
    probe->ask("Test/A");
    probe->ask("Test/B");
    EXPECT_EQ(probe->newScreen, "Test/B");
    frame();
    frame();
    EXPECT_EQ(aLoads, 0);
    EXPECT_EQ(bLoads, 2);  // the first load and the one change
    // One more frame shows that the request was used up: a request left standing would raise the
    // count to 3.
    frame();
    EXPECT_EQ(bLoads, 2);
}

TEST_F(GameMenuControllerTest, AClickInTheFrameOfTheSceneChangeIsIgnored) {
    playMission(0);
    // Pausing first sets the time scale to 0, which is what later tells an ignored close click
    // from one that was acted on.
    click("PauseButton");
    click("MenuButton");  // asks for the menu scene; the change comes in the next frame
    EXPECT_EQ(menuLoads, 0);
    EXPECT_TRUE(pages().isLoadingScene);
    click("ClosePauseButton");  // the frame of the change: not acted on
    EXPECT_EQ(menuLoads, 1);
    // Closing the pause page would have put the time scale back to 1, so 0 means that the click
    // did nothing.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(GameMenuController::instance(), nullptr);  // the game scene has gone
}

TEST_F(GameMenuControllerTest, PagesOpenAndCloseWithTheirTimeScaleAndMusic) {
    playMission(0);
    EXPECT_EQ(pages().shownPage(), "Flight");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    struct Step {
        const char* button;
        const char* page;  // what shows afterwards
        float timeScale;
        bool music;
        bool header;
    };
    // The rows are one continuous walk, not separate cases: each starts on the page the row before
    // it left. That is why BackButton leads to Pause from Settings and Map, but to Flight from
    // Pause and Job. Moving or removing a row changes what the later ones mean.
    const Step steps[] = {
        {"PauseButton", "Pause", 0.0f, true, true},   {"SettingButton", "Settings", 0.0f, true, true},
        {"BackButton", "Pause", 0.0f, true, true},    {"MapButton", "Map", 0.0f, true, false},
        {"MapBackButton", "Pause", 0.0f, true, true}, {"MapButton", "Map", 0.0f, true, false},
        {"BackButton", "Pause", 0.0f, true, true},    {"ClosePauseButton", "Flight", 1.0f, false, false},
        {"PauseButton", "Pause", 0.0f, true, true},   {"BackButton", "Flight", 1.0f, false, false},
        {"TakeAJobButton", "Job", 0.0f, true, true},  {"CloseTakeAJobButton", "Flight", 1.0f, false, false},
        {"TakeAJobButton", "Job", 0.0f, true, true},  {"BackButton", "Flight", 1.0f, false, false},
        {"NotAButton", "Flight", 1.0f, false, false},
    };
    for (const Step& s : steps) {
        click(s.button);
        EXPECT_EQ(pages().shownPage(), s.page) << "after " << s.button;
        EXPECT_EQ(Time::timeScale(), s.timeScale) << "after " << s.button;
        EXPECT_EQ(sounds.musicPlaying, s.music) << "after " << s.button;
        EXPECT_EQ(shown("Header"), s.header) << "after " << s.button;
        EXPECT_EQ(shown("gameUI"), std::string(s.page) == "Flight") << "after " << s.button;
    }
    // The counts run over the whole walk, so a new row that plays one of these sounds changes
    // them.
    EXPECT_EQ(sounds.count(SessionSounds::pauseSound), 2);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClick3), 1);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClick2), 4);  // settings, map twice, closing the job page
}

TEST_F(GameMenuControllerTest, TheMapOpenedFromTheFlightDisplayHasItsOwnWayBackToThePausePage) {
    playMission(0);
    // Called directly, with no pause page opened beforehand. The way back still goes to the pause
    // page, and time stays stopped until that page is closed.
    pages().openMapMenu();
    frame();
    EXPECT_EQ(pages().shownPage(), "Map");
    EXPECT_FALSE(shown("gameUI"));
    click(GameMenuController::kMapBackButton);
    EXPECT_EQ(pages().shownPage(), "Pause");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    click("ClosePauseButton");
    EXPECT_EQ(pages().shownPage(), "Flight");
}

TEST_F(GameMenuControllerTest, TheDeathPageComesSevenSecondsAfterTheCrashAndItsBackLeadsToTheMenu) {
    playMission(0);
    game().doDeathAction(GameManager::DeathReason::WATER);
    // 6.9 s and then 0.2 s more put the checks at 6.9 and 7.1 s, one on each side of the
    // seven-second wait.
    frames(6.9f);
    EXPECT_EQ(pages().shownPage(), "Flight");
    frames(0.2f);
    EXPECT_EQ(pages().shownPage(), "Death");
    EXPECT_EQ(text("Description"), "Try Again?");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(sounds.musicPlaying);
    EXPECT_TRUE(shown("Header"));
    click("PauseButton");  // the pause key: no pause page over the death page
    EXPECT_EQ(pages().shownPage(), "Death");
    EXPECT_FALSE(shown("PauseMenu"));
    click("BackButton");
    // The back button only asks for the menu scene; the load itself happens in the following
    // frame, hence 0 here and 1 after frame().
    EXPECT_EQ(menuLoads, 0);
    frame();
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GameMenuControllerTest, APositionPanelShownTwiceKeepsItsFirstTimeAndWaitsWhilePaused) {
    playFree();
    GameMenuController& c = pages();
    // Set by the test so that the sums below rest on 5 s and not on the panel's own setting.
    c.positionPanels.showingTime = 5.0f;
    GameObject* panel = c.positionPanels.homeBuyPanel;
    c.showHomeBuyPanel(1200);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(c.positionPanels.homePriceTextMesh->text, "1200$");
    frames(3.0f);
    // The panel is still up at 3.0 s, so this call changes neither the price nor the countdown.
    // Had it restarted the countdown, the panel would stay until 8 s.
    c.showHomeBuyPanel(9000);
    EXPECT_EQ(c.positionPanels.homePriceTextMesh->text, "1200$");
    // 3.0 + 1.9 = 4.9 s, still showing; the next 0.2 s brings it to 5.1 s, past the limit.
    frames(1.9f);
    EXPECT_TRUE(panel->activeSelf());
    frames(0.2f);
    EXPECT_FALSE(panel->activeSelf());  // 5 s after the first showing

    c.showHomeBuyPanel(300);
    frames(2.0f);
    click("PauseButton");
    frames(20.0f);
    EXPECT_TRUE(panel->activeSelf());  // the countdown stands while paused
    click("ClosePauseButton");
    // Only running time counts: 2.0 s before the pause and 2.9 s after it make 4.9 s, and the 20 s
    // in between add nothing.
    frames(2.9f);
    EXPECT_TRUE(panel->activeSelf());
    frames(0.2f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GameMenuControllerTest, ThePauseDescriptionFollowsTheMode) {
    Registry::setSelectedVehicle("Cessna 182");
    struct Case {
        std::function<void()> play;
        std::string expected;
    };
    const Case cases[] = {
        {[&] { playMission(0); }, Levels::instance().getByIndex(0)->description},
        {[&] { playFree(); }, "FLIGHT WORLD\nfly, do contracts, earn money"},
        {[&] {
             // The mode is changed after the start but before the pause button is clicked, so the
             // description has to be chosen when the page opens, not when the scene loads.
             playFree();
             game().gameMode = GameManager::GameMode::Try;
         },
         "TEST DRIVE\nCessna 182"},
        {[&] {
             playFree();
             game().gameMode = GameManager::GameMode::Job;
             // In a contract the description is the job's title alone, without the price or the
             // selected aircraft.
             game().currentJob = {"Mail to IA", 900, "IA Job"};
         },
         "Mail to IA"},
    };
    for (const Case& c : cases) {
        c.play();
        click("PauseButton");
        EXPECT_EQ(pages().pauseMenuDescription->text, c.expected);
    }
}

TEST_F(GameMenuControllerTest, TheTakeAJobRowsShowTheContractsAndEmptyTheRest) {
    Registry::setSelectedVehicle("Cessna 182");
    // The factor 1.5 turns the odd prices 25 and 15 into exact halves, so the rows below test how
    // ties are rounded.
    Vehicles::instance().getByName("Cessna 182")->contractValueMultipier = 1.5f;
    playFree();
    GameObject::create("Harbour Job");
    GameObject::create("Fort Job");
    GameObject* few = GameObject::create("Few");
    auto* twoJobs = few->addComponent<JobPosition>();
    twoJobs->jobs = {{"Mail", 25, "Harbour Job"}, {"Nets", 15, "Fort Job"}};
    GameObject* many = GameObject::create("Many");
    auto* fourJobs = many->addComponent<JobPosition>();
    fourJobs->jobs = {{"A", 1, "Fort Job"}, {"B", 2, "Fort Job"}, {"C", 3, "Fort Job"}, {"D", 4, "Fort Job"}};

    game().currentJobPosition = twoJobs;
    click("TakeAJobButton");
    // This copies the row pointers once. The same row objects are filled anew each time the page
    // opens, so the copy serves for the later openings too.
    const auto rows = GameObject::find("TakeJobMenu")->getComponent<TakeJobMenuScript>()->jomMenuItems;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->price->text, "38$");  // 1.5 x 25 = 37.5, to the even neighbour
    EXPECT_EQ(rows[1]->price->text, "22$");  // 1.5 x 15 = 22.5
    // The button's name is the job's title followed directly by its third field, and clicking that
    // name starts the contract. A change to how the name is put together breaks the click further
    // down.
    EXPECT_EQ(rows[0]->startButton->name(), "MailHarbour Job");
    EXPECT_EQ(rows[1]->title->text, "Nets");
    for (int i : {2, 3}) {
        EXPECT_FALSE(rows[i]->gameObject()->activeSelf());
        EXPECT_EQ(rows[i]->startButton->name(), "-");
        EXPECT_EQ(rows[i]->title->text, "");
    }
    click("-");  // an empty row's name starts nothing
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);

    click("CloseTakeAJobButton");
    // The position changes while the page is closed, and opening it again refills the rows. The
    // two rows hidden before must come back for the third and fourth job.
    game().currentJobPosition = fourJobs;
    click("TakeAJobButton");
    for (JobMenuItem* row : rows) EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(rows[3]->startButton->name(), "DFort Job");
    click("CloseTakeAJobButton");

    game().currentJobPosition = twoJobs;
    click("TakeAJobButton");
    click("MailHarbour Job");
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Job);
    EXPECT_EQ(game().currentJob.title, "Mail");
    EXPECT_EQ(pages().shownPage(), "Flight");  // the started contract closed the page
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The earnings show the price already multiplied and rounded, 38 and not the job's own 25.
    pages().showEaringsPanel();
    EXPECT_EQ(pages().positionPanels.earningsAmmount->text, "38$");
}

TEST_F(GameMenuControllerTest, RestartInFreeFlightLoadsTheGameSceneAgainInTheSameMode) {
    playFree();
    click("PauseButton");
    click("RestartButton");
    frame();
    // One load from playFree() and one from the restart.
    EXPECT_EQ(gameLoads, 2);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_TRUE(Log::recentContains("analytics event: android_restart_Free_"));
}

TEST_F(GameMenuControllerTest, TheSessionsMessagesGoToTheMessageLineAndANewOneKeepsItsTime) {
    playMission(0);
    GameObject* line = GameObject::create("PlayerUIMessage", GameObject::find("gameUI")->transform());
    line->addComponent<TextMesh>();
    pages().positionPanels.playerUIMessage = line->addComponent<PlayerUIMessageScript>();
    frame();
    SessionPages::current().showMessage("first", 4.0f);
    frames(3.0f);
    // This comes 3 s into the first message. Unlike a position panel, the line takes the new text
    // and the new message's full time.
    SessionPages::current().showMessage("second", 4.0f);
    frames(3.0f);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(line->getComponent<TextMesh>()->text, "second");
    // At the check before this, 6 s had passed since the first message, which alone would have
    // ended at 4 s. Now 3.0 + 1.1 = 4.1 s since the second one, so the line is hidden.
    frames(1.1f);
    EXPECT_FALSE(line->activeSelf());
}

}  // namespace
