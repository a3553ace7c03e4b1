// The menu scene's shop, slide-in showcase, mission and training pages, built by MenuPages over a small
// stand-in of the landscape (the menu world's object, the two cameras, a turntable with one empty model
// per catalogue aircraft), with a memory store and a frozen clock. Clicks are set by name for one frame
// (the scene's InputManager is switched off so it keeps them); sounds are recorded.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "content/menu/MenuScene.h"
#include "content/menupages/MenuPages.h"
#include "menus/InfoPopupScript.h"
#include "menus/MainMenuController.h"
#include "menus/Menu3DObjectSelectorController.h"
#include "menus/MenuSlideEffect.h"
#include "menus/MenuWorldController.h"
#include "menus/MissionMenuScript.h"
#include "menus/ObjectParameterManager.h"
#include "menus/ProgressBarScript.h"
#include "menus/Selected3DObjectDetailsScript.h"
#include "menus/ShopMenuScript.h"
#include "menus/ShowcasePageScript.h"
#include "menus/TrainingMenuScript.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "progress/Keys.h"

namespace {

// A name of its own, so the base fixture's kMenuScene stays an empty scene. Loading that one is
// how a test with several cases clears this scene away.
constexpr const char* kTestMenu = "Scenes/menu-test";

// Tests go through open(), then shopAt() or openNextMenu(), then click(), and read the page
// scripts, the player's money and the recorded sounds. No game scene pages are needed: gameLoads
// only tells whether a start really loaded the level.
class ShopPagesTest : public MenuTest {
  protected:
    // Defining the scene builds nothing yet. The body runs at each load, so an open() in a loop
    // gets new objects.
    void SetUp() override {
        MenuTest::SetUp();
        Scenes::define(kTestMenu, [] {
            GameObject* menuWorld = GameObject::create("MenuWorld");
            GameObject* worldCamera = GameObject::create(MenuScene::kWorldCamera, menuWorld->transform());
            worldCamera->addComponent<Camera>();
            GameObject* holder = GameObject::create(MenuScene::kPlaneObjectsHolder, worldCamera->transform());
            GameObject* turntable = GameObject::create(MenuScene::kTurntable, holder->transform());
            // The models carry the catalogue's names, because the menu world finds and reports
            // them by name. Only the aircraft with id 0 starts active, which makes "PLZ 104" the
            // one first on the stand.
            for (const auto& v : Vehicles::instance().all()) {
                GameObject* model = GameObject::create(v->name, turntable->transform());
                model->setActive(v->id == 0);
            }
            GameObject* planeCamera = GameObject::create(MenuScene::kPlaneCamera, holder->transform());
            // Off at the start, so exactly one of the two cameras is on until the shop switches
            // them.
            planeCamera->addComponent<Camera>()->setEnabled(false);
            // Built last, over a landscape that is already complete.
            MenuPages::build();
        });
    }
    // A fresh player (first run set up now) with `money`.
    void open(int money = 50000) {
        // Set before the load, so the pages are built and first shown with this amount. Touching
        // the player model here also makes the first run, and with it the start of the time lock,
        // fall at the frozen clock's present time.
        PlayerModel::instance().setMoney(money);
        world.loadScene(kTestMenu);
        // After the load, since building the pages puts their own sounds in place and would
        // replace the recorder.
        SessionSounds::install(&sounds);
        frame();
        // The input component gets one frame and is then switched off. Left on, it would clear the
        // button name that click() sets before the page scripts could read it.
        if (GameObject* ui = GameObject::find("UICamera"))
            if (auto* input = ui->getComponent<InputManager>()) input->setEnabled(false);
        frame();
    }
    // These look the scripts up on each call and do not keep them, because open() loads a new
    // scene and a kept reference would point into the old one.
    MainMenuController& menu() { return *MainMenuController::instance(); }
    ShopMenuScript& shop() { return *menu().pages.ShopMenu->getComponent<ShopMenuScript>(); }
    MissionMenuScript& missions() { return *menu().pages.MissionMenu->getComponent<MissionMenuScript>(); }
    TrainingMenuScript& training() { return *menu().pages.TrainingMenu->getComponent<TrainingMenuScript>(); }
    // Opens the shop on the aircraft at `index`.
    void shopAt(int index) {
        // The shop takes its aircraft from this stored index when it opens. If it is already open
        // it has to be left for the home page first, or the new index would not be read.
        Store::setInt(Keys::kPlaneSelectorMenu, index);
        if (menu().currentMenuName == MainMenuController::kShop)
            menu().openNextMenu(MainMenuController::kHome);
        menu().openNextMenu(MainMenuController::kShop);
        frame();
    }
    static std::string text(TextMesh* t) { return t ? t->text : "<none>"; }
    int money() { return PlayerModel::instance().money(); }
    // Time moves only through this call; frames leave the frozen clock where it is. Calls add up.
    void later(int64_t seconds) { Clock::set(Clock::now().addSeconds(seconds)); }
};

// Index 0 and 1 are the player's own from the start and offer FLY even with no money. For index 3
// the limit is exact: 95000 buys and 94999 does not. Index 2 stays locked with exactly its price
// in hand, since its time lock comes before the money.
TEST_F(ShopPagesTest, TheShopOffersFlyBuyOrLockByOwnershipMoneyAndTimeLock) {
    struct Case {
        int index;
        int money;
        const char* offer;
        bool timer;  // the time left shown
    };
    // Cessna 182 costs 95000; Piper PA46 55000 and is time-locked for five hours from the first start.
    for (const Case& c : {Case{0, 0, "fly", false}, Case{1, 0, "fly", false}, Case{3, 95000, "buy", false},
                          Case{3, 94999, "lock", false}, Case{3, 500000, "buy", false},
                          Case{2, 55000, "lock", true}, Case{2, 0, "lock", true}}) {
        SCOPED_TRACE(std::to_string(c.index) + " with " + std::to_string(c.money));
        open(c.money);
        shopAt(c.index);
        EXPECT_EQ(shop().currentPlane, Vehicles::instance().getByIndex(c.index));
        EXPECT_EQ(shop().shownOffer(), c.offer);
        EXPECT_EQ(text(shop().planeName), Vehicles::instance().getByIndex(c.index)->name);
        EXPECT_EQ(shop().lockTimerPanel->activeInHierarchy(), c.timer);
        if (c.timer) {
            // Still the full five hours, because the clock has not moved since open().
            EXPECT_EQ(text(shop().lockTimerText), "5:00:00");
        }
        if (std::string(c.offer) != "fly") {
            EXPECT_EQ(text(shop().planePrice),
                      std::to_string(Vehicles::instance().getByIndex(c.index)->price) + "$");
        }
        // The plane camera is on, the model of the shown aircraft the only one on the stand.
        MenuWorldController& w = *MenuWorldController::instance();
        EXPECT_TRUE(w.planeCamera->enabled());
        EXPECT_FALSE(w.worldCamera->enabled());
        EXPECT_EQ(w.currentPlaneName(), Vehicles::instance().getByIndex(c.index)->name);
        int shownModels = 0;
        // Counts the models by their own active flag, so two left on the stand at once would show
        // up as 2.
        for (Transform* t : w.planeList) shownModels += t->gameObject()->activeSelf();
        EXPECT_EQ(shownModels, 1);
        // The old scene goes first, while its singletons still exist. Fresh singletons over an
        // empty store then make the next case a first start again, with its own five hours and
        // nothing bought.
        world.loadScene(kMenuScene);  // tears the test scene down
        frame();
        resetMenuSingletons();
        Store::openMemory();
    }
}

// Follows one purchase through the page, the money display, the popup and a return to the shop:
// 100000 less 95000 leaves 5000.
TEST_F(ShopPagesTest, APurchaseChargesOnceAndFlyReplacesBuyAtOnce) {
    open(100000);
    shopAt(3);
    ASSERT_EQ(shop().shownOffer(), "buy");
    click(ShopMenuScript::kBuyButton);
    EXPECT_EQ(money(), 5000);
    EXPECT_TRUE(Vehicles::instance().getByIndex(3)->isBought());
    EXPECT_EQ(shop().shownOffer(), "fly");
    EXPECT_EQ(text(menu().moneyText), "5000$");
    ASSERT_NE(menu().infoPopup, nullptr);
    EXPECT_TRUE(menu().infoPopup->gameObject()->activeInHierarchy());
    EXPECT_EQ(text(menu().infoPopup->titleText), "Cessna 182");
    EXPECT_EQ(text(menu().infoPopup->infoText), "PAYED: 95000$");
    EXPECT_EQ(sounds.count(SessionSounds::buttonClick), 1);

    // A second click that still reached the buy button charges nothing.
    click(ShopMenuScript::kBuyButton);
    // click() sets a name and needs no visible button, so this reaches the shop although BUY is
    // gone. The shop itself has to refuse, with the failure sound and the money untouched.
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 1);

    // The shop comes back on it, owned; FLY starts free flight in it.
    click(InfoPopupScript::kOkButton);
    // Going by way of the home page makes the shop set itself up again from what is stored, not
    // from what it last showed.
    menu().openNextMenu(MainMenuController::kHome);
    frame();
    menu().openNextMenu(MainMenuController::kShop);
    frame();
    EXPECT_EQ(shop().currentPlane->name, "Cessna 182");
    EXPECT_EQ(shop().shownOffer(), "fly");
    click(ShopMenuScript::kFlyButton);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_EQ(game().currentLevel, nullptr);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182");
}

// With one dollar too little the offer is the lock. Clicks on LOCK, BUY and FLY each give one
// failure sound, and none may charge, buy or load a level.
TEST_F(ShopPagesTest, TheLockButtonAndAStrayBuyOrFlyChangeNothing) {
    open(94999);
    shopAt(3);
    click(ShopMenuScript::kLockButton);
    click(ShopMenuScript::kBuyButton);
    click(ShopMenuScript::kFlyButton);
    EXPECT_EQ(money(), 94999);
    EXPECT_FALSE(Vehicles::instance().getByIndex(3)->isBought());
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 3);
    EXPECT_EQ(gameLoads, 0);
    // TEST FLIGHT flies it all the same, as a test flight.
    click(ShopMenuScript::kFreeModeButton);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Try);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182");
}

// Money is no obstacle here, 100000 against a price of 55000, so only the time lock can refuse the
// first click.
TEST_F(ShopPagesTest, ATimeLockedAircraftCannotBeBoughtUntilItsTimeAndThenUnlocksOnThePage) {
    open(100000);
    shopAt(2);
    click(ShopMenuScript::kBuyButton);  // reached the button all the same
    EXPECT_EQ(money(), 100000);
    EXPECT_FALSE(Vehicles::instance().getByIndex(2)->isBought());

    // Two seconds short of the lock's end. Under an hour the text drops the hours: "00:02", not
    // "0:00:02".
    later(5 * 3600 - 2);
    frame();
    EXPECT_EQ(text(shop().lockTimerText), "00:02");
    EXPECT_EQ(shop().shownOffer(), "lock");
    later(2);
    frame();
    // At its time: the countdown has ended at 00:00 and the page offers BUY without being shown again.
    EXPECT_EQ(text(shop().lockTimerText), "00:00");
    EXPECT_FALSE(shop().lockTimerPanel->activeInHierarchy());
    EXPECT_EQ(shop().shownOffer(), "buy");
    // A minute past the end the offer must still be BUY: the countdown may not start again or go
    // below zero.
    later(60);
    frame();
    EXPECT_EQ(shop().shownOffer(), "buy");
    click(ShopMenuScript::kBuyButton);
    EXPECT_EQ(money(), 45000);
    EXPECT_EQ(shop().shownOffer(), "fly");
}

// Left from 0 goes to the last aircraft and right from there back to 0. The third click stops at
// index 1, which is stored at once and so outlives leaving the shop.
TEST_F(ShopPagesTest, TheArrowsWrapRoundTheCatalogueAndTheShopRemembersItsAircraft) {
    open();
    shopAt(0);
    const int last = Vehicles::instance().vehicleCount() - 1;
    click(ShopMenuScript::kLeftArrowButton);
    EXPECT_EQ(shop().currentPlaneIndex, last);
    EXPECT_EQ(MenuWorldController::instance()->currentPlaneName(), "Eurofighter");
    click(ShopMenuScript::kRightArrowButton);
    EXPECT_EQ(shop().currentPlaneIndex, 0);
    click(ShopMenuScript::kRightArrowButton);
    EXPECT_EQ(Store::getInt(Keys::kPlaneSelectorMenu), 1);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClick3), 3);

    // Back home: the world camera again; the shop opens where it was left.
    menu().openNextMenu(MainMenuController::kHome);
    frame();
    EXPECT_TRUE(MenuWorldController::instance()->worldCamera->enabled());
    EXPECT_FALSE(MenuWorldController::instance()->planeCamera->enabled());
    menu().openNextMenu(MainMenuController::kShop);
    frame();
    EXPECT_EQ(shop().currentPlane->name, "DHC-2 Beaver");
    // A stored index beyond the catalogue falls back to the first aircraft.
    shopAt(40);
    // Index 40 is far beyond the twelve aircraft; the page must not look it up as it stands.
    EXPECT_EQ(shop().currentPlaneIndex, 0);
}

// showPlane switches the old model off along with the new one on. A name without a model leaves
// the stand as it was, not empty.
TEST_F(ShopPagesTest, TheMenuWorldShowsOneModelByNameAndIgnoresUnknownNames) {
    open();
    MenuWorldController& w = *MenuWorldController::instance();
    ASSERT_EQ(w.planes.size(), 12u);
    EXPECT_EQ(w.currentPlaneName(), "PLZ 104");  // the one the scene put on the stand
    w.showPlane("Boeing 777");
    EXPECT_EQ(w.currentPlaneName(), "Boeing 777");
    EXPECT_FALSE(w.planes["PLZ 104"]->gameObject()->activeSelf());
    w.showPlane("No Such Plane");
    EXPECT_EQ(w.currentPlaneName(), "Boeing 777");
    w.switchToPlaneCamera();
    EXPECT_TRUE(w.planeCamera->enabled() && !w.worldCamera->enabled());
    w.switchToWorldCamera();
    EXPECT_TRUE(!w.planeCamera->enabled() && w.worldCamera->enabled());
}

// The achieved number counts missions won while ids start at 0, so the next mission's id equals
// it: after 5 wins the page opens on id 5, shown as "6". After all 30 there is no id 30, so it
// stays on 29 and offers a replay.
TEST_F(ShopPagesTest, TheMissionPageOpensOnTheNextMissionAndLocksTheOnesAfterIt) {
    struct Case {
        int achieved;
        int opensOn;  // 0-based
        const char* button;
    };
    for (const Case& c : {Case{0, 0, "start"}, Case{5, 5, "start"}, Case{30, 29, "replay"}}) {
        SCOPED_TRACE(c.achieved);
        // The progress has to be in the player model before open(), as the page picks its mission
        // from it.
        PlayerModel::instance().setAchievedMission(c.achieved);
        if (c.achieved > 2) PlayerModel::instance().setStars(2, 2);
        open();
        menu().openNextMenu(MainMenuController::kMission);
        frame();
        MissionMenuScript& m = missions();
        EXPECT_EQ(m.currentLevelId, c.opensOn);
        // Showing a mission also makes it the game's current level, so a start needs no further
        // choice.
        EXPECT_EQ(game().currentLevel, Levels::instance().getByIndex(c.opensOn));
        EXPECT_EQ(text(m.missionNumberText), std::to_string(c.opensOn + 1));
        // Joins the names of all the buttons that are on. Two at once would read "startreplay" and
        // none would be empty, so comparing with one name also proves the others are off.
        auto offer = [&] {
            return std::string(m.startButton->activeSelf() ? "start" : "") +
                   (m.redStartButton->activeSelf() ? "replay" : "") +
                   (m.lockedButton->activeSelf() ? "locked" : "");
        };
        EXPECT_EQ(offer(), c.button);
        // Browse: the one after the newest open mission is locked (after the last comes the first).
        click(MissionMenuScript::kRightArrowButton);
        EXPECT_EQ(offer(), c.achieved == 30 ? "replay" : "locked");
        // The last mission is followed by the first: (29 + 1) % 30 is 0.
        EXPECT_EQ(m.currentLevelId, (c.opensOn + 1) % 30);
        // A locked mission starts nothing, whatever reaches its start button.
        const int loads = gameLoads;
        // Left out when everything is won, because there the page offers a replay.
        if (c.achieved != 30) {
            click(MissionMenuScript::kStartButton);
            EXPECT_EQ(gameLoads, loads);
        }
        // Mission 3, won with two stars once three missions are won.
        m.currentLevelId = 2;
        // The id is set directly instead of clicking through the missions; setMission() then fills
        // the page in for it.
        m.setMission();
        int stars = 0;
        for (GameObject* s : m.starArray) stars += s->activeSelf();
        EXPECT_EQ(stars, c.achieved > 2 ? 2 : 0);
        EXPECT_EQ(offer(), c.achieved > 2 ? "replay" : "locked");
        EXPECT_EQ(text(m.missionTypeText), "Random\nCheckPoints");
        EXPECT_EQ(text(m.priceText), "5000$");
        EXPECT_EQ(text(m.planeNameText), "Piper PA46");
        // 0.12 of ten lamps is 1.2, and two are lit: a lamp begun counts as a whole one.
        EXPECT_EQ(m.powerProgress->shownIcons(), 2);  // engine 0.12 of ten lamps
        world.loadScene(kMenuScene);
        frame();
        // As in the shop's cases, the next round must not find this one's progress and stars.
        resetMenuSingletons();
        Store::openMemory();
    }
}

// For a new player the wrap to the left lands on mission 30, which is locked; stepping right again
// comes back to the open first one.
TEST_F(ShopPagesTest, TheLeftArrowOnTheFirstMissionShowsTheLastAndAStartLoadsTheLevel) {
    open();
    menu().openNextMenu(MainMenuController::kMission);
    frame();
    click(MissionMenuScript::kLeftArrowButton);
    EXPECT_EQ(missions().currentLevelId, 29);
    EXPECT_TRUE(missions().lockedButton->activeSelf());
    click(MissionMenuScript::kRightArrowButton);
    EXPECT_EQ(missions().currentLevelId, 0);
    click(MissionMenuScript::kStartButton);
    // The level is given some frames to load after the click: 0.5 s is 22.5 frames, rounded to 23.
    frames(0.5f);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Mission);
    EXPECT_EQ(game().currentLevel, Levels::instance().getByIndex(0));
    EXPECT_EQ(gameLoads, 1);
}

// The stored 2 is the index of the open lesson. Lessons 0 and 1 are done and red, 2 is open and
// green, 3 is locked and grey; done lessons have the active icon and the other two the inactive
// one.
TEST_F(ShopPagesTest, TrainingLessonsOfAGroupStartInOrder) {
    PlayerModel::instance().setTrainingCurrentLevelByGroup("FLIGHT", 2);
    open();
    // Chosen before the page opens, so it opens on this group's tab and not on another.
    TrainingLevels::instance().setGroup("FLIGHT");
    menu().openNextMenu(MainMenuController::kTraining);
    frame();
    TrainingMenuScript& t = training();
    EXPECT_EQ(t.activeGroupName, "FLIGHT");
    EXPECT_TRUE(t.tabSelectedIcons[1]->activeSelf());
    EXPECT_FALSE(t.tabSelectedIcons[0]->activeSelf());
    const std::shared_ptr<Image> buttons[] = {t.redButton, t.redButton, t.greenButton, t.greyButton};
    const std::shared_ptr<Image> icons[] = {t.activeIcon, t.activeIcon, t.unactiveIcon, t.unactiveIcon};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Compares the shared image itself, not its pixels, so the tab must use the very texture
        // the script holds for that state.
        EXPECT_EQ(t.trainingTabs[size_t(i)].startButton->material->mainTexture, buttons[i]);
        EXPECT_EQ(t.trainingTabs[size_t(i)].mainIcon->material->mainTexture, icons[i]);
        EXPECT_EQ(text(t.trainingTabs[size_t(i)].name), "FLIGHT");
    }
    EXPECT_EQ(text(t.trainingTabs[0].comment), "Do first turns\nin the air");

    // The locked lesson: the failure sound and no start.
    click("TrainingMenu_StartButton3");
    // The button's last digit is the lesson's index, so this is the fourth lesson, one beyond the
    // open one.
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 1);
    EXPECT_EQ(gameLoads, 0);

    // Another tab selects its group; its first lesson is the open one.
    click(TrainingMenuScript::kLandingButton);
    EXPECT_EQ(TrainingLevels::instance().getGroup(), "LANDING");
    // Progress is kept for each group: FLIGHT stands at 2, while LANDING has nothing done, so its
    // first lesson is green and its second already grey.
    EXPECT_EQ(t.trainingTabs[0].startButton->material->mainTexture, t.greenButton);
    EXPECT_EQ(t.trainingTabs[1].startButton->material->mainTexture, t.greyButton);
    // Back to FLIGHT before the start below, because a start button's number counts within the
    // group on show.
    click(TrainingMenuScript::kFlightButton);

    // The open lesson starts as a training level of the group.
    click("TrainingMenu_StartButton2");
    frames(0.5f);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Training);
    ASSERT_NE(game().currentLevel, nullptr);
    // Index 2 is the third lesson, and the names count from 1.
    EXPECT_EQ(game().currentLevel->name, "FLIGHT 3");
    EXPECT_EQ(gameLoads, 1);
}

// These helpers need no scene. A name without a digit at its end falls back to lesson 0. A
// mission's type is what follows the number, with its two words put on two lines, and the opening
// mission never goes past the last id: 30 of 30 gives 29.
TEST_F(ShopPagesTest, TrainingStartButtonNamesReadTheirLastDigit) {
    EXPECT_EQ(TrainingMenuScript::lessonIndex("TrainingMenu_StartButton3"), 3);
    EXPECT_EQ(TrainingMenuScript::lessonIndex("TrainingMenu_StartButtonX"), 0);
    EXPECT_EQ(MissionMenuScript::missionType("5 - Landing"), "Landing");
    EXPECT_EQ(MissionMenuScript::missionType("17 - Random CheckPoints"), "Random\nCheckPoints");
    EXPECT_EQ(MissionMenuScript::openingMission(30, 30), 29);
    EXPECT_EQ(MissionMenuScript::openingMission(0, 30), 0);
}

// --- The hangar (the slide-in showcase) ---------------------------------------------------------

class HangarTest : public ShopPagesTest {
  protected:
    // The hangar is a child of the shop page, next to its "List", so leaving the shop hides it
    // too.
    GameObject* view() { return menu().pages.ShopMenu->transform()->find("Showcase")->gameObject(); }
    Selected3DObjectDetailsScript& details() {
        return *view()->getComponent<Selected3DObjectDetailsScript>();
    }
    Menu3DObjectSelectorController& selector() {
        return *view()->getComponent<Menu3DObjectSelectorController>();
    }
    Camera* hangarCamera() { return view()->getComponent<ShowcasePageScript>()->showcaseCamera; }
    // Asks about the whole hierarchy, so a panel whose own flag is on still counts as hidden under
    // a hidden parent. Null counts as hidden.
    static bool on(GameObject* o) { return o && o->activeInHierarchy(); }
    // Which panels show: "buy", "use", "locked", "timer", joined by spaces.
    std::string panels() {
        // The order is fixed by the list below and not by the scene, so a test can compare the
        // whole string and at the same time prove that no further panel shows.
        std::string out;
        for (auto [o, name] : {std::pair{details().buyPanel, "buy"},
                               {details().usePanel, "use"},
                               {details().lockedPanel, "locked"},
                               {details().lockedTimerPanel, "timer"}})
            if (on(o)) out += out.empty() ? name : std::string(" ") + name;
        return out;
    }
    // Enters as a player does, through the shop's list on the given aircraft. The extra frame lets
    // the view settle after the click's own frame.
    void openHangar(int shopIndex) {
        shopAt(shopIndex);
        click(ShowcasePageScript::kOpenButton);
        frame();
    }
};

// The shop, the hangar and the landscape each have a camera and only one may be on. The aircraft
// selected in the Registry is what the list and the hangar hand to each other, both ways.
TEST_F(HangarTest, OpensOnTheShopsAircraftWithItsOwnCameraAndGivesThePlaneCameraBack) {
    open(100000);
    openHangar(3);
    ASSERT_TRUE(on(view()));
    EXPECT_FALSE(on(menu().pages.ShopMenu->transform()->find("List")->gameObject()));
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182");
    EXPECT_EQ(text(details().title), "Cessna 182");
    // An aircraft that can be paid for but is not owned shows both panels; "locked" alone does not
    // mean it cannot be bought.
    EXPECT_EQ(panels(), "buy locked");
    EXPECT_EQ(text(details().price), "95000$");
    MenuWorldController& w = *MenuWorldController::instance();
    EXPECT_TRUE(hangarCamera()->enabled());
    EXPECT_FALSE(w.planeCamera->enabled() || w.worldCamera->enabled());

    // Step on in the hangar; back in the list the shop shows where the hangar was.
    click(Menu3DObjectSelectorController::kNextButton);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Airliner7");
    click(ShowcasePageScript::kCloseButton);
    EXPECT_FALSE(on(view()));
    EXPECT_FALSE(hangarCamera()->enabled());
    EXPECT_TRUE(w.planeCamera->enabled());
    EXPECT_EQ(shop().currentPlane->name, "Airliner7");
    // Leaving the shop from the hangar, for home or for another page: the landscape's camera alone.
    for (const char* next : {MainMenuController::kHome, MainMenuController::kSettings}) {
        SCOPED_TRACE(next);
        menu().openNextMenu(MainMenuController::kShop);
        frame();
        click(ShowcasePageScript::kOpenButton);
        ASSERT_TRUE(hangarCamera()->enabled());
        menu().openNextMenu(next);
        frame();
        EXPECT_FALSE(hangarCamera()->enabled());
        EXPECT_TRUE(w.worldCamera->enabled());
        EXPECT_FALSE(w.planeCamera->enabled());
    }
}

// The hangar has its own buying code besides the shop's, so the single charge is checked here as
// well.
TEST_F(HangarTest, APurchaseShowsOwnedAtOnceAndASecondBuyChargesNothing) {
    open(100000);
    openHangar(3);
    click(Menu3DObjectSelectorController::kBuyButton);
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClick), 1);
    // Set up again for the purchase, in the frame after the click whatever the components' order.
    frame();
    EXPECT_EQ(panels(), "use");
    click(Menu3DObjectSelectorController::kBuyButton);
    // The BUY panel is hidden by now, but the click arrives by name, so the refusal must rest on
    // ownership.
    EXPECT_EQ(money(), 5000);
    EXPECT_EQ(sounds.count(SessionSounds::buttonClickFail), 1);
    // Its FLY starts free flight in it.
    click(ShowcasePageScript::kFlyButton);
    EXPECT_EQ(game().gameMode, GameManager::GameMode::Free);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182");
}

// Both refusals at the start concern an aircraft the player could pay for: BUY is stopped by the
// time lock, and FLY by its not being owned.
TEST_F(HangarTest, ATimeLockedAircraftCountsDownToZeroAndThenOffersBuy) {
    open(100000);
    openHangar(2);
    EXPECT_EQ(panels(), "locked timer");
    EXPECT_EQ(text(details().price), "55000$");
    EXPECT_EQ(text(details().lockedTimer), "5:00:00");
    click(Menu3DObjectSelectorController::kBuyButton);
    EXPECT_EQ(money(), 100000);
    click(ShowcasePageScript::kFlyButton);  // not the player's own
    EXPECT_EQ(gameLoads, 0);
    // 17999 of the 18000 seconds have passed, which leaves one.
    later(5 * 3600 - 1);
    frame();
    EXPECT_EQ(text(details().lockedTimer), "00:01");
    later(1);
    frame();
    EXPECT_EQ(text(details().lockedTimer), "00:00");
    EXPECT_EQ(panels(), "buy locked");
    // An hour later nothing may have changed: the timer panel stays away and the purchase below
    // still goes through at the normal price.
    later(3600);
    frame();
    EXPECT_EQ(panels(), "buy locked");
    click(Menu3DObjectSelectorController::kBuyButton);
    EXPECT_EQ(money(), 45000);
}

// Stepping from index 0 to 11 and straight back turns the first model's slide round before it has
// finished. Its command goes from "hide" to "show", and an empty command means the slide is over.
TEST_F(HangarTest, TheArrowsWrapAndTheModelsSlideInAndOut) {
    open();
    openHangar(0);
    auto& models = selector().registered3dObjects;
    ASSERT_EQ(models.size(), 12u);
    GameObject* first = models.front();
    auto* slide = first->getComponent<MenuSlideEffect>();
    click(Menu3DObjectSelectorController::kPreviousButton);
    EXPECT_EQ(Registry::getSelectedVehicle(), "Eurofighter");
    EXPECT_EQ(selector().current3DObjectIndex, 11);
    EXPECT_EQ(slide->command, "hide");
    click(Menu3DObjectSelectorController::kNextButton);
    EXPECT_EQ(Registry::getSelectedVehicle(), "PLZ 104");
    EXPECT_EQ(slide->command, "show");
    // It starts under the stand, at the offset (less the click frame's first step).
    EXPECT_LT(glm::distance(first->transform()->position(), slide->startPosition - slide->moveVector),
              glm::length(slide->moveVector) * slide->speed * 1.01f);
    // 8 s are 360 frames, enough for both models to arrive. The position is compared exactly, so
    // the slide has to end on startPosition itself and not merely near it.
    frames(8.0f);
    EXPECT_EQ(slide->command, "");
    EXPECT_EQ(first->transform()->position(), slide->startPosition);
    // The Eurofighter went back under the stand and off.
    GameObject* last = models.back();
    EXPECT_FALSE(last->activeSelf());
    EXPECT_EQ(last->transform()->position(), last->getComponent<MenuSlideEffect>()->startPosition -
                                                 last->getComponent<MenuSlideEffect>()->moveVector);
}

// A bar scales about its middle, so its position has to move along with its length to hold the
// left end still. With rating r the middle belongs at center - size * (1 - r) / 2: at 1 that is
// center, at 0.5 a quarter of size further left.
TEST_F(HangarTest, TheRatingBarsGrowFromOneLeftEnd) {
    open();
    openHangar(11);  // Eurofighter: 1, 0.99, 0.99, 1
    frame();
    auto& bars = *view()->getComponent<ObjectParameterManager>();
    struct Bar {
        Transform* t;
        float rating;
    };
    for (const char* name : {"PLZ 104", "Eurofighter", "Cessna 182"}) {
        SCOPED_TRACE(name);
        // Only the selection changes; the bars have to pick it up by themselves in the next frame.
        Registry::setSelectedVehicle(name);
        frame();
        const Vehicle& v = *Vehicles::instance().getByName(name);
        for (const Bar& b : {Bar{bars.engineTransform, v.engine}, Bar{bars.speedTransform, v.speed},
                             Bar{bars.brakesTransform, v.brakes}, Bar{bars.controlsTransform, v.controls}}) {
            EXPECT_FLOAT_EQ(b.t->localScale().x, 2.0f * b.rating);
            // Drawn size / 2 long, so its left end is the centre less half its scaled length.
            const float leftEnd = b.t->localPosition().x - 0.25f * bars.size * b.t->localScale().x;
            EXPECT_NEAR(leftEnd, bars.center - bars.size * 0.5f, 1e-5f);
        }
    }
}

// Direction and length are blended apart. Halfway from length 10 to 20 the length is 15, at 45
// degrees, so x and y are both about 10.6; a straight blend would give (5, 10). The last line has
// no angle between the vectors, where the usual formula divides by sin 0, so the result must come
// from the lengths alone: halfway from a to 3a is 2a.
TEST(MenuSlideEffect, SlerpTurnsTheDirectionAndScalesTheLength) {
    const glm::vec3 a{10, 0, 0}, b{0, 20, 0};
    EXPECT_EQ(MenuSlideEffect::slerp(a, b, 0.0f), a);
    EXPECT_NEAR(glm::distance(MenuSlideEffect::slerp(a, b, 1.0f), b), 0.0f, 1e-4f);
    const glm::vec3 half = MenuSlideEffect::slerp(a, b, 0.5f);
    EXPECT_NEAR(glm::length(half), 15.0f, 1e-4f);
    EXPECT_NEAR(half.x, half.y, 1e-4f);
    EXPECT_NEAR(glm::distance(MenuSlideEffect::slerp(a, a * 3.0f, 0.5f), a * 2.0f), 0.0f, 1e-4f);
}

}  // namespace
