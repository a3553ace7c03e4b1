/*
 * Turns button names into page changes and game starts. Each frame update passes the clicked name
 * to handleClick, which opens a page or goes back; both routes edit pageList, hide currentMenu and
 * let goSwich show the new top page. pageList, currentMenuName and currentMenu describe the same
 * page and have to change together. Names that handleClick does not know stay in InputManager for
 * page scripts such as the mission page, which calls loadLevel. A start sets starting_, and no
 * method here resets it.
 */
#include "menus/MainMenuController.h"

#include "flight/InputManager.h"
#include "menus/MenuWorldController.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Keys.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TimerUtil.h"
#include "progress/TrainingLevels.h"
#include "services/NativeController.h"
#include "session/SessionSounds.h"

namespace {
// An object the scene left unset is skipped, so callers can switch optional pages and icons
// without checking them first.
void show(GameObject* o, bool on = true) {
    if (o) o->setActive(on);
}
void hide(GameObject* o) {
    show(o, false);
}
SessionSounds& sounds() {
    return SessionSounds::current();
}
// Pages reached from the footer swap with each other instead of piling up: with Home, Shop open,
// Settings gives Home, Settings, and one Back is enough to get home. More Apps is not among them
// and stacks.
bool replacesTop(const std::string& page) {
    return page == MainMenuController::kShop || page == MainMenuController::kSettings ||
           page == MainMenuController::kMap;
}
}  // namespace

MainMenuController::MainMenuController() {
    pageList.reserve(4);
    // Binds the method to the string that start passes to invokeRepeating; the two spellings must
    // match.
    exposeMethod("updateHeader", &MainMenuController::updateHeader);
}

void MainMenuController::start() {
    // Entered from a paused game page the time scale is still 0, and the menu's refreshes and its own
    // motion count game time.
    TimerUtil::release();
    sounds().resumeMusic();
    // The first page is set up by hand, not through openNextMenu, so entering the menu plays no
    // page sound and tracks no page event.
    currentMenu = pages.HomeMenu;
    addPage(kHome);
    show(pages.HomeMenu);
    show(headerObject);
    show(footerObject);
    show(header.airIcon);
    hide(header.backButton);
    invokeRepeating("updateHeader", 0.0f, 0.5f);
    // The very first start of the game asks for no advertisement.
    if (Store::getInt(Keys::kAlreadyInstalled) != 0)
        NativeController::showInterstitial();
    else
        Store::setInt(Keys::kAlreadyInstalled, 1);
}

// --- The frame ----------------------------------------------------------------------------------

void MainMenuController::update() {
    if (starting_) {
        // The game scene is loading behind the loading page: the pages under it take no click (one
        // would change the mode or level of the start under way, or start a second load).
        InputManager::clickedButton.clear();
        return;
    }
    // A copy, because handleClick empties clickedButton while it still holds this name by
    // reference.
    const std::string clicked = InputManager::clickedButton;
    if (!clicked.empty()) handleClick(clicked);
}

// A branch that clears the click keeps scripts updating later in the frame from acting on it too.
// A name without a branch is left in place for them.
void MainMenuController::handleClick(const std::string& name) {
    if (name == "FooterMenu_ShopButton" || name == "FooterMenu_PlaneSelectorButton") {
        InputManager::clickedButton.clear();
        openNextMenu(kShop);
    } else if (name == "FooterMenu_SettingsMenuButton") {
        InputManager::clickedButton.clear();
        openNextMenu(kSettings);
    } else if (name == "FooterMenu_MoreAppsButton") {
        InputManager::clickedButton.clear();
        openNextMenu(kMoreApps);
    } else if (name == "FooterMenu_MapButton") {
        InputManager::clickedButton.clear();
        // The map is shown without header and footer. goSwich switches just the icon and the back
        // button, so both stay hidden until the page is closed or left.
        hide(headerObject);
        hide(footerObject);
        openNextMenu(kMap);
    } else if (name == "CloseMenuButton") {
        InputManager::clickedButton.clear();
        // goBack shows these two as well, but not when it returns early with one page on the
        // stack.
        show(headerObject);
        show(footerObject);
        goBack();
    } else if (name == "BackButton") {
        goBack();  // not consumed: a page's own back handling may see it too
    } else if (name == "LockButton") {
        InputManager::clickedButton.clear();
        sounds().playSound(SessionSounds::buttonClickFail);
    }
}

// --- The page stack -----------------------------------------------------------------------------

void MainMenuController::openNextMenu(const std::string& newMenu) {
    if (newMenu == currentMenuName) return;
    addPage(newMenu);
    // Must come before goSwich, which overwrites currentMenu; afterwards the old page could no
    // longer be reached from here and would stay on under the new one.
    hide(currentMenu);
    goSwich(newMenu);
    sounds().playSound(SessionSounds::buttonClick2);
}

void MainMenuController::addPage(const std::string& pageName) {
    // The size test protects the bottom entry: Home plus Shop becomes Home, Shop, while Home,
    // Training, Mission plus Shop becomes Home, Training, Shop, so Back then leads to Training.
    if (replacesTop(pageName) && pageList.size() > 1) pageList.pop_back();
    pageList.push_back(pageName);
    currentMenuName = pageName;
}

void MainMenuController::goBack() {
    // The back button is hidden on the home page, but a key presses it by name all the same: the home
    // page at the bottom stays.
    if (pageList.size() <= 1) return;
    // Hides the page being left while currentMenu still points at it. From Home, Training, Mission
    // the pop leaves Training on top, and goSwich shows that one again.
    hide(currentMenu);
    pageList.pop_back();
    show(headerObject);
    show(footerObject);
    currentMenuName = pageList.back();
    goSwich(currentMenuName);
    sounds().playSound(SessionSounds::buttonClick);
}

// Names are compared by content and case. The loading page has no name here, so it cannot be
// opened or stacked like the others; a known name whose object is unset also gives null.
GameObject* MainMenuController::page(const std::string& name) const {
    if (name == kHome) return pages.HomeMenu;
    if (name == kShop) return pages.ShopMenu;
    if (name == kTraining) return pages.TrainingMenu;
    if (name == kMission) return pages.MissionMenu;
    if (name == kSettings) return pages.SettingsMenu;
    if (name == kMap) return pages.MapMenu;
    if (name == kMoreApps) return pages.MoreAppsMenu;
    return nullptr;
}

// Shows a page without touching the stack; callers have already updated pageList and hidden the
// old page. A name without an object leaves currentMenu as it was, yet the event, the header icons
// and the figures are still updated.
void MainMenuController::goSwich(const std::string& value) {
    if (GameObject* p = page(value)) {
        // Going home undoes a switch to the plane camera made by another page; other pages keep
        // whichever camera is on.
        if (value == kHome) showWorldCamera();
        currentMenu = p;
        show(p);
    }
    NativeController::trackEvent("page_" + value);
    show(header.airIcon, value == kHome);
    show(header.backButton, value != kHome);
    // Refreshes at once, so the new page does not show figures up to half a second old.
    updateHeader();
}

void MainMenuController::showWorldCamera() {
    if (MenuWorldController* world = MenuWorldController::instance()) world->switchToWorldCamera();
}

// The bars take percentages. Converting to float before dividing keeps the fraction: 3 achieved
// missions out of 8 levels give 37.5, where integer division would give 0.
void MainMenuController::updateHeader() {
    PlayerModel& player = PlayerModel::instance();
    if (moneyProgressBar)
        moneyProgressBar->setProgressStatus(float(player.money()) * 100.0f / float(player.getMaxMoney()));
    if (levelProgressBar)
        levelProgressBar->setProgressStatus(float(player.achievedMission()) * 100.0f /
                                            float(Levels::instance().getLevelCount()));
    if (moneyText) moneyText->text = std::to_string(player.money()) + "$";
    if (levelText) levelText->text = "Level " + std::to_string(player.achievedMission());
}

// --- Starting a game ----------------------------------------------------------------------------

void MainMenuController::loadLevel(GameManager::GameMode gameMode, const Level* level) {
    if (!level || starting_) return;
    // Set before anything else, so a second call made during this start returns at the check
    // above.
    starting_ = true;
    GameManager& game = GameManager::instance();
    game.currentLevel = level;
    game.gameMode = gameMode;
    loadLoadingPage();
    std::string event = std::string("start_game_") + GameManager::name(gameMode);
    // Lessons put their group between mode and id, which keeps lessons with equal ids in different
    // groups apart in the statistics.
    if (gameMode == GameManager::GameMode::Training) event += "_" + TrainingLevels::instance().getGroup();
    NativeController::trackEvent(event + "_" + std::to_string(level->id));
    World::current().loadSceneAsync(GameSettings::instance().gameScene);
}

// Leaves starting_ alone: the overload called at the end sets it, and would return without loading
// if it were already set.
void MainMenuController::loadWorld(GameManager::GameMode gameMode, const std::string& selectedVehicle) {
    if (starting_) return;
    GameManager& game = GameManager::instance();
    game.gameMode = gameMode;
    // A mission page browsed before leaves its mission in GameManager; a free or test flight has none.
    game.currentLevel = nullptr;
    NativeController::trackEvent(std::string("start_game_") + GameManager::name(gameMode) + "_" +
                                 selectedVehicle);
    loadWorld(selectedVehicle);
}

// Called directly, this keeps whatever mode and level GameManager holds. The selection is stored
// before the load is requested, so the new scene finds it in the registry.
void MainMenuController::loadWorld(const std::string& selectedVehicle) {
    if (starting_) return;
    starting_ = true;
    Registry::setSelectedVehicle(selectedVehicle);
    loadLoadingPage();
    World::current().loadSceneAsync(GameSettings::instance().gameScene);
}

// Leaves pageList and currentMenu unchanged, since there is no way back from here. GameManager's
// mode must be set by now: the loading page picks its picture as it is switched on.
void MainMenuController::loadLoadingPage() {
    hide(headerObject);
    hide(footerObject);
    hide(pages.ShopMenu);
    hide(pages.MissionMenu);
    hide(pages.TrainingMenu);
    show(pages.LoadingMenu);
}
