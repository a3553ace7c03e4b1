/*
 * Runs the pages of a play by turning button names into page switches, scene loads and calls on
 * the session. update() takes the name left in InputManager::clickedButton and handleClick() picks
 * the action. The open and close methods switch page objects on and off, stop or release time, and
 * leave currentPageName for backButton() to go by. The object also installs itself as the current
 * SessionPages, so the session can reach it, and exposes methods by name for delayed calls. The
 * position panels rely on those to hide themselves after showingTime.
 */
#include "menus/GameMenuController.h"

#include <cmath>

#include "flight/InputManager.h"
#include "flight/PlayerUIMessageScript.h"
#include "menus/ProgressBarScript.h"
#include "menus/WinMenuScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/TextMesh.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TimerUtil.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"
#include "services/NativeController.h"
#include "session/SessionSounds.h"

namespace {
// These helpers accept null, so a page or panel the scene leaves unset is passed over, and shown()
// counts it as not shown.
void show(GameObject* o) {
    if (o) o->setActive(true);
}
void hide(GameObject* o) {
    if (o) o->setActive(false);
}
bool shown(const GameObject* o) {
    return o && o->activeSelf();
}
SessionSounds& sounds() {
    return SessionSounds::current();
}
}  // namespace

// The strings must match the ones given to invoke() and invokeMethod(). The hide methods are here
// for the panels' delayed calls; renaming one means changing its string in both places.
GameMenuController::GameMenuController() {
    exposeMethod("openWinMenu", &GameMenuController::openWinMenu);
    exposeMethod("openDeathMenu", &GameMenuController::openDeathMenu);
    exposeMethod("openPauseMenu", &GameMenuController::openPauseMenu);
    exposeMethod("hideTakeAJobPanel", &GameMenuController::hideTakeAJobPanel);
    exposeMethod("hideEaringsPanel", &GameMenuController::hideEaringsPanel);
    exposeMethod("hideHomeBuyPanel", &GameMenuController::hideHomeBuyPanel);
    exposeMethod("hideHomeSavePanel", &GameMenuController::hideHomeSavePanel);
}

GameMenuController::~GameMenuController() {
    // Withdraws only its own installation: if another controller has taken the place since, that
    // one must stay.
    if (&SessionPages::current() == this) SessionPages::install(nullptr);
}

void GameMenuController::awake() {
    MenuController::awake();
    SessionPages::install(this);
}

void GameMenuController::onDestroy() {
    // The destructor makes the same check, so it does not matter that both run.
    if (&SessionPages::current() == this) SessionPages::install(nullptr);
}

void GameMenuController::start() {
    sounds().pauseMusic();
    // Remembered for restart(), which prefers it to the level the game names at that moment.
    currentLevel = GameManager::instance().getCurrentLevel();
    lastPage = pages.gameUI;
}

// --- The frame ----------------------------------------------------------------------------------

void GameMenuController::update() {
    if (isLoadingScene) {
        // The scene change asked for in an earlier frame; no click counts in this one.
        hide(pages.gameUI);
        hide(pages.pauseMenu);
        hide(pages.deathMenu);
        hide(pages.header);
        show(pages.loadingPage);
        lateOpenScene();
        // Lowered after the scene is opened, so the next frame takes clicks again instead of
        // opening it a second time.
        isLoadingScene = false;
        return;
    }
    // A copy, because handleClick() holds the name by reference while its MenuButton and
    // RestartButton branches clear the shared string.
    const std::string clicked = InputManager::clickedButton;
    if (!clicked.empty()) handleClick(clicked);
}

// At most one branch runs, and an unknown name does nothing, so buttons meant for other components
// pass through here without effect.
void GameMenuController::handleClick(const std::string& name) {
    if (name == "PauseButton") {
        // Only from the flight display: a key or a controller presses the button by name even while a
        // page hides it, and a pause page over the win or death page would resume a finished play.
        if (pages.gameUI && !shown(pages.gameUI)) return;
        openPauseMenu();
        sounds().playSound(SessionSounds::pauseSound);
        // The music plays on the pages and rests in flight: opening the page resumes it, closing
        // it pauses it.
        sounds().resumeMusic();
    } else if (name == "ClosePauseButton") {
        closePauseMenu();
        sounds().playSound(SessionSounds::buttonClick3);
        sounds().pauseMusic();
    } else if (name == "SettingButton") {
        openSettingsMenu();
        sounds().playSound(SessionSounds::buttonClick2);
    } else if (name == "MapButton") {
        openMapMenu();
        sounds().playSound(SessionSounds::buttonClick2);
    } else if (name == kMapBackButton) {
        closeMapMenu();
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "TakeAJobButton") {
        openTakeAJobMenu();
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "CloseTakeAJobButton") {
        closeTakeAJobMenu();
        sounds().playSound(SessionSounds::buttonClick2);
    } else if (name == "HomeBuyButton") {
        // A successful purchase swaps the buy panel for the save panel at once instead of waiting
        // for its hiding time; a refused one leaves the panel up and plays the fail sound.
        const bool bought = GameManager::instance().buyHome();
        if (bought) {
            if (shown(positionPanels.homeBuyPanel)) hide(positionPanels.homeBuyPanel);
            showHomeSavePanel();
        }
        sounds().playSound(bought ? SessionSounds::buttonClick : SessionSounds::buttonClickFail);
    } else if (name == "HomeSaveButton") {
        showHomeSavePanel();
        GameManager::instance().saveHome();
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "MenuButton") {
        // Emptied before the scene change, so code that reads the shared string later does not act
        // on this click again.
        InputManager::clickedButton.clear();
        loadScene(GameSettings::instance().menuScene);
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "MainMenuButton") {
        loadScene(GameSettings::instance().menuScene);
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "RestartButton") {
        restart();
    } else if (name == "NextButton") {
        nextLevel();
        sounds().playSound(SessionSounds::buttonClick);
    } else if (name == "BackButton") {
        backButton();
        sounds().playSound(SessionSounds::buttonClick);
    }
}

// Goes by currentPageName, set by the last open method, and not by which page is visible. Pause
// and Job lead back to the flight, Settings and Map to the pause page, Win and Death out to the
// menu scene.
void GameMenuController::backButton() {
    if (currentPageName == "Pause") {
        closePauseMenu();
        sounds().pauseMusic();
    } else if (currentPageName == "Death") {
        hide(pages.deathMenu);
        loadScene(GameSettings::instance().menuScene);
    } else if (currentPageName == "Win") {
        hide(pages.winMenu);
        loadScene(GameSettings::instance().menuScene);
    } else if (currentPageName == "Job") {
        closeTakeAJobMenu();
    } else if (currentPageName == "Settings") {
        hide(pages.settingsMenu);
        openPauseMenu();
        TimerUtil::pause();
    } else if (currentPageName == "Map") {
        hide(pages.mapMenu);
        openPauseMenu();
        TimerUtil::pause();
    }
}

void GameMenuController::restart() {
    InputManager::clickedButton.clear();
    GameManager& game = GameManager::instance();
    // Modes without a level need just the scene again, as gameMode is untouched. A mission or
    // training sets its level anew, taking the one kept by start() first, so a change of the
    // game's current level during the play does not alter what is restarted. With no current level
    // nothing is loaded.
    if (!game.isMissionOrTraining())
        loadScene(GameSettings::instance().gameScene);  // the same mode again
    else if (game.getCurrentLevel())
        loadLevel(game.gameMode, currentLevel ? currentLevel : game.getCurrentLevel());
    NativeController::trackEvent(std::string("restart_") + GameManager::name(game.gameMode) + "_" +
                                 Registry::getSelectedVehicle());
    NativeController::showInterstitial();
    sounds().playSound(SessionSounds::buttonClick);
}

void GameMenuController::nextLevel() {
    GameManager& game = GameManager::instance();
    const Level* level = game.getCurrentLevel();
    if (!level) return;
    // Missions and trainings are looked up in their own lists, and the next level is the one at id
    // + 1: level 4 leads to index 5. Past the last level getByIndex() gives null and the page
    // stays as it is.
    if (game.gameMode == GameManager::GameMode::Mission) {
        if (const Level* next = Levels::instance().getByIndex(level->id + 1))
            loadLevel(GameManager::GameMode::Mission, next);
    } else if (game.gameMode == GameManager::GameMode::Training) {
        if (const Level* next = TrainingLevels::instance().getByIndex(level->id + 1))
            loadLevel(GameManager::GameMode::Training, next);
    }
}

void GameMenuController::loadLevel(GameManager::GameMode gameMode, const Level* level) {
    GameManager& game = GameManager::instance();
    // Level and mode are written before the load is asked for, because start() of a controller in
    // the loaded scene reads the level from GameManager.
    game.currentLevel = level;
    game.gameMode = gameMode;
    // Switched on ahead of the asynchronous load, so the page is up while the load proceeds.
    loadLoadingPage();
    World::current().loadSceneAsync(GameSettings::instance().gameScene);
}

void GameMenuController::loadLoadingPage() {
    hide(pages.header);
    hide(pages.winMenu);
    hide(pages.deathMenu);
    hide(pages.takeJobMenu);
    hide(pages.pauseMenu);
    show(pages.loadingPage);
}

// Looks up exactly `id`: to ask what follows level 4, pass 5.
bool GameMenuController::nextLevelExists(int id) const {
    return Levels::instance().getByIndex(id) != nullptr;
}

bool GameMenuController::nextTrainingLevelExists(int id) const {
    return TrainingLevels::instance().getByIndex(id) != nullptr;
}

// --- Pages --------------------------------------------------------------------------------------

void GameMenuController::openPauseMenu() {
    currentPageName = "Pause";
    hide(pages.gameUI);
    show(pages.pauseMenu);
    show(pages.header);
    updateHeader();
    // openMapMenu() hides the page recorded here, which lets the map open over different pages
    // without knowing which one was up.
    lastPage = pages.pauseMenu;
    setPauseDescription();
    TimerUtil::pause();
}

// Undoes openPauseMenu() and lets time run last, when the flight display is back. The music is
// left to the callers, handleClick() and backButton().
void GameMenuController::closePauseMenu() {
    hide(pages.pauseMenu);
    show(pages.gameUI);
    hide(pages.header);
    TimerUtil::release();
}

void GameMenuController::openSettingsMenu() {
    currentPageName = "Settings";
    hide(pages.gameUI);
    hide(pages.pauseMenu);
    show(pages.settingsMenu);
    show(pages.header);
    updateHeader();
    lastPage = pages.settingsMenu;
    TimerUtil::pause();
}

// Returns to the pause page and not to the flight, so time stays stopped; the header and the
// description are refreshed on the way.
void GameMenuController::closeSettingsMenu() {
    hide(pages.settingsMenu);
    openPauseMenu();
    TimerUtil::pause();
}

void GameMenuController::openMapMenu() {
    currentPageName = "Map";
    // The recorded page may be the pause, settings or job page, or the flight display itself;
    // hiding one that is already hidden changes nothing.
    hide(lastPage);
    hide(pages.gameUI);
    hide(pages.header);
    hide(pages.takeJobMenu);
    show(pages.mapMenu);
    TimerUtil::pause();
}

// Leads to the pause page even when the map was opened from the job page, since lastPage is not
// consulted.
void GameMenuController::closeMapMenu() {
    hide(pages.mapMenu);
    openPauseMenu();
    TimerUtil::pause();
}

void GameMenuController::openTakeAJobMenu() {
    currentPageName = "Job";
    hide(pages.gameUI);
    show(pages.takeJobMenu);
    show(pages.header);
    updateHeader();
    lastPage = pages.takeJobMenu;
    // Here the page switches the music itself, and closeTakeAJobMenu() pauses it again, so callers
    // need not, unlike with the pause page.
    sounds().resumeMusic();
    TimerUtil::pause();
}

void GameMenuController::closeTakeAJobMenu() {
    hide(pages.takeJobMenu);
    hide(pages.header);
    show(pages.gameUI);
    lastPage = pages.gameUI;
    sounds().pauseMusic();
    TimerUtil::release();
}

void GameMenuController::openDeathMenu() {
    currentPageName = "Death";
    hide(pages.gameUI);
    show(pages.deathMenu);
    show(pages.header);
    updateHeader();
    if (deathMenuDescription) deathMenuDescription->text = "Try Again?";
    sounds().resumeMusic();
    TimerUtil::pause();
}

void GameMenuController::openWinMenu() {
    currentPageName = "Win";
    hide(pages.gameUI);
    // The page settles the rewards as it is switched on, so the header below shows the new money.
    show(pages.winMenu);
    show(pages.header);
    updateHeader();
    sounds().resumeMusic();
    TimerUtil::pause();
}

void GameMenuController::setPauseDescription() {
    if (!pauseMenuDescription) return;
    GameManager& game = GameManager::instance();
    // In LowFuel mode, or in a mission or training without a level, the text keeps what it had.
    switch (game.gameMode) {
        case GameManager::GameMode::Mission:
        case GameManager::GameMode::Training:
            if (const Level* level = game.getCurrentLevel()) pauseMenuDescription->text = level->description;
            break;
        case GameManager::GameMode::Job:
            pauseMenuDescription->text = game.currentJob.title;
            break;
        case GameManager::GameMode::Free:
            pauseMenuDescription->text = "FLIGHT WORLD\nfly, do contracts, earn money";
            break;
        case GameManager::GameMode::Try:
            pauseMenuDescription->text = "TEST DRIVE\n" + Registry::getSelectedVehicle();
            break;
        case GameManager::GameMode::LowFuel:
            break;
    }
}

// The bars take percentages: 6 achieved missions out of 24 levels give 25. The counts become
// floats before the division, or the fraction would be cut off. Each bar and text is optional.
void GameMenuController::updateHeader() {
    PlayerModel& player = PlayerModel::instance();
    if (levelProgress)
        levelProgress->setProgressStatus(float(player.achievedMission()) * 100.0f /
                                         float(Levels::instance().getLevelCount()));
    if (moneyProgress)
        moneyProgress->setProgressStatus(float(player.money()) * 100.0f / float(PlayerModel::maxMoney));
    if (moneyText) moneyText->text = std::to_string(player.money()) + "$";
    if (levelText) levelText->text = "Level " + std::to_string(player.achievedMission());
}

// --- Position panels ----------------------------------------------------------------------------
// A panel already up is left as it is: its text and its hiding time stay.

int GameMenuController::contractPay(int price) {
    // A vehicle that is not found counts with a factor of 1, so the contract still has a pay.
    const Vehicle* vehicle = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    return GameManager::contractPay(price, vehicle ? vehicle->contractValueMultipier : 1.0f);
}

void GameMenuController::showTakeAJobPanel() {
    if (!positionPanels.takeAJobPanel || shown(positionPanels.takeAJobPanel)) return;
    show(positionPanels.takeAJobPanel);
    // Reached only when the panel has just been raised, so repeated calls while it is up do not
    // pile up delayed hides.
    invoke("hideTakeAJobPanel", positionPanels.showingTime);
}

void GameMenuController::hideTakeAJobPanel() {
    if (shown(positionPanels.takeAJobPanel)) hide(positionPanels.takeAJobPanel);
}

void GameMenuController::showEaringsPanel() {
    // Takes the price from currentJob at the moment of the call, so the contract must still be in
    // place there; the other form takes a pay worked out beforehand.
    showEaringsPanel(contractPay(GameManager::instance().currentJob.price));
}

void GameMenuController::showEaringsPanel(int pay) {
    if (!positionPanels.earingsPanel || shown(positionPanels.earingsPanel)) return;
    show(positionPanels.earingsPanel);
    if (positionPanels.earningsAmmount) positionPanels.earningsAmmount->text = std::to_string(pay) + "$";
    invoke("hideEaringsPanel", positionPanels.showingTime);
}

void GameMenuController::hideEaringsPanel() {
    if (shown(positionPanels.earingsPanel)) hide(positionPanels.earingsPanel);
}

void GameMenuController::showHomeBuyPanel(int price) {
    if (!positionPanels.homeBuyPanel || shown(positionPanels.homeBuyPanel)) return;
    show(positionPanels.homeBuyPanel);
    if (positionPanels.homePriceTextMesh)
        positionPanels.homePriceTextMesh->text = std::to_string(price) + "$";
    invoke("hideHomeBuyPanel", positionPanels.showingTime);
}

void GameMenuController::hideHomeBuyPanel() {
    // A purchase may have hidden the panel already, in which case the delayed call finds nothing
    // to do.
    if (shown(positionPanels.homeBuyPanel)) hide(positionPanels.homeBuyPanel);
}

void GameMenuController::showHomeSavePanel() {
    if (!positionPanels.homeSavePanel || shown(positionPanels.homeSavePanel)) return;
    show(positionPanels.homeSavePanel);
    invoke("hideHomeSavePanel", positionPanels.showingTime);
}

void GameMenuController::hideHomeSavePanel() {
    if (shown(positionPanels.homeSavePanel)) hide(positionPanels.homeSavePanel);
}

// --- The session's calls ------------------------------------------------------------------------

void GameMenuController::invokeMethod(const std::string& method, float delay) {
    // The base class is named explicitly; an unqualified call would come back to this method
    // without end.
    MenuController::invokeMethod(method, delay);
}

namespace {
// The line set in the scene wins over the current one. The result may be null, and the
// showMessage() forms then drop their text.
PlayerUIMessageScript* messageLine(PlayerUIMessageScript* given) {
    return given ? given : PlayerUIMessageScript::current();
}
}  // namespace

void GameMenuController::showMessage(const std::string& text, float seconds) {
    if (auto* line = messageLine(positionPanels.playerUIMessage)) line->show(text, seconds);
}

void GameMenuController::showMessage(const std::string& text, const glm::vec4& color) {
    if (auto* line = messageLine(positionPanels.playerUIMessage)) line->show(text, color);
}

// --- What is shown ------------------------------------------------------------------------------

std::string GameMenuController::shownPage() const {
    // The first match wins. Loading is tested first because update() puts that page up without
    // hiding the win, map, settings or job page, which may still be active beneath it. With none
    // of them up the answer is "Flight", whatever the state of gameUI.
    if (shown(pages.loadingPage)) return "Loading";
    if (shown(pages.winMenu)) return "Win";
    if (shown(pages.deathMenu)) return "Death";
    if (shown(pages.mapMenu)) return "Map";
    if (shown(pages.settingsMenu)) return "Settings";
    if (shown(pages.takeJobMenu)) return "Job";
    if (shown(pages.pauseMenu)) return "Pause";
    return "Flight";
}

bool GameMenuController::winPageSettled() const {
    if (!shown(pages.winMenu)) return false;
    const WinMenuScript* win = pages.winMenu->getComponent<WinMenuScript>();
    // A win page without the script has nothing to settle and counts as settled; a page that is
    // not up does not.
    return !win || win->settled();
}
