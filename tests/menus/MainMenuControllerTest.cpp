// The menu scene's page controller on its real pages (MenuPages): the page stack, back and close, the
// first start's interstitial rule, the start events and what a start leaves in GameManager, the time
// scale on entry, the home page's containers and the settings page.
#include "MenuFixture.h"
#include "content/menupages/MenuPages.h"
#include "menus/HomeMenuScript.h"
#include "menus/LoadingMenuScript.h"
#include "menus/MainMenuController.h"
#include "menus/SettingsMenuScript.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "progress/Keys.h"
#include "progress/TimerUtil.h"

namespace {

// Runs the menu on its real pages. A test may call openMenu() several times: each call builds the
// scene anew, so pointers into the old pages must be fetched again, while the player's progress,
// the settings and the log carry over from one opening to the next.
class MainMenuControllerTest : public MenuTest {
  protected:
    static constexpr const char* kMainMenu = "Test/MainMenu";

    void SetUp() override {
        MenuTest::SetUp();
        // Only registers the builder; the pages are made each time openMenu() loads the scene.
        Scenes::define(kMainMenu, [] { MenuPages::build("9.9.9"); });
    }
    // Loads the menu scene and runs its first frame; the scene's InputManager is switched off, so a
    // test's click stays put for its frame.
    void openMenu() {
        world.loadScene(kMainMenu);
        // Installed after the load, so the test's recorder is the one in place when the pages run,
        // whatever the build has set.
        SessionSounds::install(&sounds);
        if (GameObject* camera = GameObject::find("UICamera"))
            if (auto* input = camera->getComponent<InputManager>()) input->setEnabled(false);
        frame();
    }
    // Needs a loaded menu scene: call openMenu() first, and don't use it once a start has replaced
    // the menu with the game scene.
    MainMenuController& menu() { return *MainMenuController::instance(); }
    HomeMenuScript& home() { return *menu().getHomeMenu()->getComponent<HomeMenuScript>(); }
    // Returns a copy, so a stack kept by a test does not follow later clicks.
    std::vector<std::string> stack() { return menu().pageList; }
    std::string text(TextMesh* t) { return t ? t->text : "<none>"; }
    // Asks for the whole chain of parents, so a page under a hidden parent counts as off. A null
    // object counts as off too, which means that false does not tell hidden from absent.
    bool on(GameObject* o) { return o && o->activeInHierarchy(); }
    int interstitials() {
        int n = 0;
        // Each matching line adds 1. The log is not cleared between openings, so the result is a
        // running total.
        for (const auto& line : Log::recent()) n += line.find("interstitial requested") != std::string::npos;
        return n;
    }
};

TEST_F(MainMenuControllerTest, ThePageStackFollowsItsReplacementRule) {
    struct Case {
        std::vector<const char*> clicks;
        std::vector<std::string> stack;
    };
    // Shop takes the place of Mission or Training, and Settings that of MoreApps, but MoreApps
    // goes on top of Mission. So Mission, MoreApps, Settings leaves Home, Mission, Settings, and
    // one step back returns to Mission.
    const Case cases[] = {
        {{}, {"Home"}},
        {{"HomeMenu_MissonGoButton"}, {"Home", "Mission"}},
        {{"HomeMenu_MissonGoButton", "FooterMenu_ShopButton"}, {"Home", "Shop"}},
        {{"HomeMenu_MissonGoButton", "FooterMenu_ShopButton", "BackButton"}, {"Home"}},
        {{"HomeMenu_MissonGoButton", "FooterMenu_MoreAppsButton"}, {"Home", "Mission", "MoreApps"}},
        {{"HomeMenu_MissonGoButton", "FooterMenu_MoreAppsButton", "FooterMenu_SettingsMenuButton"},
         {"Home", "Mission", "Settings"}},
        {{"HomeMenu_MissonGoButton", "FooterMenu_MoreAppsButton", "FooterMenu_SettingsMenuButton",
          "BackButton"},
         {"Home", "Mission"}},
        {{"FooterMenu_SettingsMenuButton", "BackButton"}, {"Home"}},
        {{"FooterMenu_MapButton", "CloseMenuButton"}, {"Home"}},
        {{"HomeMenu_TrainingFlightGoButton", "FooterMenu_PlaneSelectorButton"}, {"Home", "Shop"}},
        // Back on the home page (a key presses the hidden button by name): the home page stays.
        {{"BackButton"}, {"Home"}},
    };
    for (const Case& c : cases) {
        std::string path;
        for (const char* click : c.clicks) path += std::string(click) + " ";
        // Each case opens the menu afresh, so its stack starts from Home alone.
        openMenu();
        for (const char* name : c.clicks) click(name);
        EXPECT_EQ(stack(), c.stack) << path;
        EXPECT_EQ(menu().currentMenuName, c.stack.back()) << path;
        // Exactly the page on top is shown.
        for (const char* page : {"Home", "Shop", "Mission", "Training", "Settings", "Map", "MoreApps"})
            EXPECT_EQ(on(menu().page(page)), page == c.stack.back()) << path << page;
        // The back button and the air icon take turns: the icon on the home page, the button on
        // the others. No case ends on the map, which hides the whole header.
        EXPECT_EQ(on(menu().header.backButton), c.stack.back() != "Home") << path;
        EXPECT_EQ(on(menu().header.airIcon), c.stack.back() == "Home") << path;
    }
}

TEST_F(MainMenuControllerTest, TheMapHidesTheBarsAndItsCloseBringsThemBack) {
    openMenu();
    click("FooterMenu_MapButton");
    EXPECT_FALSE(on(menu().headerObject));
    EXPECT_FALSE(on(menu().footerObject));
    EXPECT_TRUE(on(menu().pages.MapMenu));
    click("CloseMenuButton");
    EXPECT_TRUE(on(menu().headerObject));
    EXPECT_TRUE(on(menu().footerObject));
    EXPECT_TRUE(on(menu().pages.HomeMenu));
}

TEST_F(MainMenuControllerTest, OpeningThePageOnTopDoesNothingAndLockOnlyPlaysTheFailure) {
    openMenu();
    click("FooterMenu_SettingsMenuButton");
    // Clips and log are emptied after the first opening, so anything found later belongs to the
    // second click.
    sounds.clips.clear();
    Log::clearRecent();
    click("FooterMenu_SettingsMenuButton");
    EXPECT_EQ(stack(), (std::vector<std::string>{"Home", "Settings"}));
    EXPECT_TRUE(sounds.clips.empty());
    EXPECT_FALSE(Log::recentContains("page_Settings"));
    click("LockButton");
    EXPECT_EQ(sounds.clips, std::vector<std::string>{SessionSounds::buttonClickFail});
    EXPECT_EQ(stack(), (std::vector<std::string>{"Home", "Settings"}));
}

TEST_F(MainMenuControllerTest, TheFirstStartAsksForNoInterstitialAndEveryLaterStartDoes) {
    openMenu();
    EXPECT_EQ(interstitials(), 0);
    // The mark is written during the first opening and outlasts the scene, which is how the next
    // opening knows that it is not the first.
    EXPECT_EQ(Store::getInt(Keys::kAlreadyInstalled), 1);
    openMenu();
    EXPECT_EQ(interstitials(), 1);
    openMenu();
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(MainMenuControllerTest, AMenuEnteredFromAPausedGamePageRunsAgain) {
    // Stands for leaving the game from a paused page. If the menu did not resume on entry, its
    // timed refreshes would stand still.
    TimerUtil::pause();
    openMenu();
    EXPECT_FALSE(TimerUtil::paused());
    // Its repeating refreshes run: the header shows money earned while the menu is up.
    PlayerModel::instance().setMoney(1234);
    // The money changed after the menu's first frame, so only a repeated refresh within these 0.6
    // s can bring it to the header.
    frames(0.6f);
    EXPECT_EQ(text(menu().moneyText), "1234$");
}

TEST_F(MainMenuControllerTest, StartsWriteTheModeAndLevelBeforeTheLoadingPageAndSendTheirEvent) {
    openMenu();
    // A training lesson: its group in the event.
    TrainingLevels::instance().setGroup("LANDING");
    Log::clearRecent();
    // The index counts from 0 and goes into the event as it is, while the title counts from 1:
    // index 2 gives LANDING_2 in the event and "LANDING 3" on the page.
    menu().loadLevel(GameManager::GameMode::Training, TrainingLevels::instance().getByIndex(2));
    EXPECT_TRUE(Log::recentContains("analytics event: start_game_Training_LANDING_2"));
    // Checked before another frame runs: the mode must be written within the call, not later
    // during loading.
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Training);
    EXPECT_TRUE(on(menu().pages.LoadingMenu));
    EXPECT_TRUE(on(GameObject::find("TrainingOrMissionPage")));
    EXPECT_FALSE(on(GameObject::find("FreeOrTryPage")));
    EXPECT_EQ(text(menu().pages.LoadingMenu->getComponent<LoadingMenuScript>()->title), "LANDING 3");
    EXPECT_FALSE(on(menu().headerObject));
    EXPECT_FALSE(on(menu().footerObject));
    // The loading page stays up for a while before it loads the game scene; one second is enough
    // for that.
    frames(1.0f);
    EXPECT_EQ(gameLoads, 1);

    // A mission browsed and then a free flight: the free flight has no level.
    openMenu();
    // Set after openMenu(), because entering the menu resets the mode and the level and would wipe
    // these leftovers before the start could meet them.
    game().gameMode = GameManager::GameMode::Mission;
    game().currentLevel = Levels::instance().getByIndex(4);
    Log::clearRecent();
    menu().loadWorld(GameManager::GameMode::Free, "Cessna 182");
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_EQ(game().currentLevel, nullptr);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182");
    EXPECT_TRUE(Log::recentContains("analytics event: start_game_Free_Cessna 182"));
    EXPECT_TRUE(on(GameObject::find("FreeOrTryPage")));
    EXPECT_FALSE(on(GameObject::find("TrainingOrMissionPage")));
    frames(1.0f);
    // A total over the test: one load for the lesson and one for the free flight.
    EXPECT_EQ(gameLoads, 2);
}

TEST_F(MainMenuControllerTest, NothingUnderTheLoadingPageChangesTheStartUnderWay) {
    openMenu();
    const Level* mission = Levels::instance().getByIndex(0);
    menu().loadLevel(GameManager::GameMode::Mission, mission);
    // A second start and a click on the page under the loading page change nothing.
    menu().loadWorld(GameManager::GameMode::Free, "Cessna 182");
    // These buttons belong to the home page and the footer, and a click goes by name, so it can
    // reach them even while the loading page covers them.
    click("HomeMenu_FreeFlightGoButton");
    click("FooterMenu_SettingsMenuButton");
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Mission);
    EXPECT_EQ(game().currentLevel, mission);
    // The loading page is not put on the stack, so Home stays its only entry.
    EXPECT_EQ(stack(), std::vector<std::string>{"Home"});
    frames(1.0f);
    // One load in all: the refused second start must not load the game scene again.
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(MainMenuControllerTest, TheHomePageResetsTheModeAndShowsEachPlayersContainers) {
    struct Case {
        const char* who;
        int achieved;
        int takeoff, flight, landing;
        const char* missionType;
        int marks;  // take-off marks shown
        const char* takeoffDescription;
    };
    const Case cases[] = {
        {"fresh", 0, 0, 0, 0, "1\nCheckPoints", 0, "Do first takeoff"},
        {"half-way", 15, 2, 1, 0, nullptr, 2, "Do takeoff at night\nfrom small runway"},
        {"everything won", 30, 4, 4, 4, nullptr, 4, "Go to runway and\nascend 1km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        PlayerModel& player = PlayerModel::instance();
        // The progress is set before the menu opens, because the home page fills its containers on
        // entry.
        player.setAchievedMission(c.achieved);
        player.setTrainingCurrentLevelByGroup("takeoff", c.takeoff);
        player.setTrainingCurrentLevelByGroup("flight", c.flight);
        player.setTrainingCurrentLevelByGroup("landing", c.landing);
        // Leftovers of an earlier mission, which opening the home page must clear.
        game().gameMode = GameManager::GameMode::Mission;
        game().currentLevel = Levels::instance().getByIndex(3);
        openMenu();
        EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
        EXPECT_EQ(game().currentLevel, nullptr);
        const int count = Levels::instance().getLevelCount();
        // The number of missions won is also the index of the next one, held at the last index
        // once all are won. With 30 levels, 30 won gives min(30, 29) = 29.
        const int shown = std::min(c.achieved, count - 1);
        EXPECT_EQ(home().shownMission(), shown);
        const Level* level = Levels::instance().getByIndex(shown);
        std::string expected = level->name;
        // The first " - " in the level's name becomes a line break. The name must contain it, for
        // otherwise find() gives npos and replace() throws. This runs for the fresh player too,
        // although that case compares with its own text.
        expected.replace(expected.find(" - "), 3, "\n");
        EXPECT_EQ(text(home().missionType), c.missionType ? c.missionType : expected);
        // The marks fill from the left: with two take-off lessons done, 0 and 1 are shown and 2
        // and 3 are not.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(on(home().trainingTakeoffOpenedLevels[size_t(i)]), i < c.marks);
        EXPECT_EQ(text(home().takeoffDescription), c.takeoffDescription);
        EXPECT_EQ(text(home().garageName), "Capital \nIsland");
        // A mission with a time limit shows that limit; one without (0 or less) shows its good
        // finish time instead.
        EXPECT_EQ(
            text(home().missionTimeText),
            TimerUtil::timeToString(level->gameTimeLimit > 0 ? level->gameTimeLimit : level->goodFinishTime));
    }
}

TEST_F(MainMenuControllerTest, GarageTextPutsTheLastWordOnASecondLine) {
    // The space before the last word stays at the end of the first line. A name of one word has no
    // space to break at, so its first line is empty.
    EXPECT_EQ(HomeMenuScript::garageText("Capital Island"), "Capital \nIsland");
    EXPECT_EQ(HomeMenuScript::garageText("Old Fort Harbour"), "Old Fort \nHarbour");
    EXPECT_EQ(HomeMenuScript::garageText("IA"), "\nIA");
}

TEST_F(MainMenuControllerTest, TheSettingsPageStoresAChoiceAtOnceAndSlidesItsMark) {
    openMenu();
    click("FooterMenu_SettingsMenuButton");
    auto* settings = menu().pages.SettingsMenu->getComponent<SettingsMenuScript>();
    ASSERT_NE(settings, nullptr);
    // The test uses marks 0 (speed) and 2 (time of day), so there must be at least three.
    ASSERT_GE(settings->marks.size(), 3u);
    Transform* speedMark = settings->marks[0].icon;
    const glm::vec3 kmh = speedMark->localPosition();
    EXPECT_EQ(kmh, settings->marks[0].positions[0]);

    sounds.clips.clear();
    click("KnotsButton");
    EXPECT_EQ(GameSettings::instance().getSpeedType(), GameSettings::SpeedType::KNOTS);  // stored at once
    EXPECT_EQ(sounds.clips, std::vector<std::string>{SessionSounds::buttonClick3});
    // The choice is stored at once, but the mark is still on its way; the flag stays set until it
    // arrives.
    EXPECT_TRUE(settings->isSelectLerp);
    frames(3.0f);
    EXPECT_FALSE(settings->isSelectLerp);
    // A small distance is allowed here because the mark got there by sliding.
    EXPECT_LT(glm::distance(speedMark->localPosition(), settings->marks[0].positions[2]), 1e-3f);

    Log::clearRecent();
    click("GyroscopeButton");
    click("AlwaysNightButton");
    EXPECT_TRUE(Log::recentContains("analytics event: settings_input_GyroscopeButton"));
    EXPECT_TRUE(Log::recentContains("analytics event: settings_time_AlwaysNightButton"));
    EXPECT_EQ(GameSettings::instance().getInputMode(), GameSettings::InputMode::GYROSCOPE);
    EXPECT_EQ(GameSettings::instance().getTimeMode(), GameSettings::TimeMode::ALWAYS_NIGHT);

    // The device clock ticks on the page.
    Clock::set(*DateTime::fromFields(2026, 12, 23, 14, 5, 10));
    frame();
    EXPECT_EQ(text(settings->realDaysText), "14:05:10");

    // The next start (and the game scene's page) places the marks at what was stored.
    GameSettings::resetForTests();
    openMenu();
    click("FooterMenu_SettingsMenuButton");
    // The menu was loaded again, so the earlier pointer belongs to a page that has been replaced.
    settings = menu().pages.SettingsMenu->getComponent<SettingsMenuScript>();
    // An exact comparison this time: on opening, the marks are put straight at the stored choice
    // instead of sliding there. Knots and always night are both position 2 of their rows.
    EXPECT_EQ(settings->marks[0].icon->localPosition(), settings->marks[0].positions[2]);
    EXPECT_EQ(settings->marks[2].icon->localPosition(), settings->marks[2].positions[2]);
}

TEST_F(MainMenuControllerTest, TheGameScenesSettingsPageHasTheSameRows) {
    playMission(0);
    click("PauseButton");
    click("SettingButton");
    GameObject* page = GameObject::find("SettingsMenu");
    ASSERT_TRUE(on(page));
    // The settings page here was reached through the pause page, so time is already stopped when
    // the choice is made.
    click("MphButton");
    EXPECT_EQ(GameSettings::instance().getSpeedType(), GameSettings::SpeedType::MPH);
    EXPECT_TRUE(TimerUtil::paused());  // the choice does not resume the game
}

}  // namespace
