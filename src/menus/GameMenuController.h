#pragma once
// The game scene's page controller: the flight display and the pages over it (pause, settings, map,
// take a job, death, win, loading), the header with the level and money bars above the pause,
// settings, take-a-job, death and win pages, and the four position panels of free flight. Each frame it
// acts on the clicked button's name (InputManager::clickedButton): pause and resume, settings, map,
// restart, next level, back, the menu scene, buying and saving homes, the contract list.
//
// It is the game session's SessionPages while it lives: the session opens the win and death pages
// through invokeMethod, shows the position panels and prints on the message line through it.
//
// Time and music: every page that opens pauses the game (time scale 0); only closing the pause page or
// the take-a-job page resumes it. The menu music plays on the pause, take-a-job, death and win pages
// and is paused again when the pause or take-a-job page closes. The settings and map pages always go
// back to the pause page. A scene change asked for by a button happens in the next frame (see
// MenuController); restart and next level show the loading page and load in the background at once.
//
// It must update after the flight display's InputManager in a frame (its object is created later).
#include <string>

#include <glm/glm.hpp>

#include "menus/MenuController.h"
#include "session/GameManager.h"
#include "session/SessionPages.h"

class GameObject;
class Level;
class PlayerUIMessageScript;
class ProgressBarScript;
class TextMesh;
class WinMenuScript;

class GameMenuController : public MenuController<GameMenuController>, public SessionPages {
  public:
    struct Pages {
        GameObject* gameUI = nullptr;
        GameObject* pauseMenu = nullptr;
        GameObject* deathMenu = nullptr;
        GameObject* winMenu = nullptr;
        GameObject* takeJobMenu = nullptr;
        GameObject* mapMenu = nullptr;
        GameObject* loadingPage = nullptr;
        GameObject* header = nullptr;
        GameObject* settingsMenu = nullptr;
    };
    struct PositionButtons {
        float showingTime = 5.0f;  // seconds each panel stays up
        GameObject* takeAJobPanel = nullptr;
        GameObject* earingsPanel = nullptr;
        TextMesh* earningsAmmount = nullptr;
        GameObject* homeBuyPanel = nullptr;
        TextMesh* homePriceTextMesh = nullptr;
        GameObject* homeSavePanel = nullptr;
        PlayerUIMessageScript* playerUIMessage = nullptr;
    };

    // The back button on the map page (the shared "BackButton" goes by the page opened last, which the
    // map page does not change, so the map brings its own).
    static constexpr const char* kMapBackButton = "MapBackButton";

    Pages pages;
    PositionButtons positionPanels;
    GameObject* lastPage = nullptr;
    std::string currentPageName;  // "Pause", "Death", "Win", "Job", "Settings", "Map"; empty before the first
    TextMesh* deathMenuDescription = nullptr;
    TextMesh* pauseMenuDescription = nullptr;
    ProgressBarScript* levelProgress = nullptr;
    ProgressBarScript* moneyProgress = nullptr;
    TextMesh* levelText = nullptr;
    TextMesh* moneyText = nullptr;
    const Level* currentLevel = nullptr;

    GameMenuController();
    ~GameMenuController() override;

    void openPauseMenu();
    void closePauseMenu();
    void openSettingsMenu();
    void closeSettingsMenu();
    void openMapMenu();
    void closeMapMenu();
    void openTakeAJobMenu();
    void closeTakeAJobMenu() override;
    void openDeathMenu();
    void openWinMenu();

    void showTakeAJobPanel() override;
    void hideTakeAJobPanel() override;
    // The current contract's pay on the earnings panel.
    void showEaringsPanel();
    void showEaringsPanel(int pay) override;
    void hideEaringsPanel();
    void showHomeBuyPanel(int price) override;
    void hideHomeBuyPanel() override;
    void showHomeSavePanel() override;
    void hideHomeSavePanel() override;

    void updateHeader();
    void loadLevel(GameManager::GameMode gameMode, const Level* level);
    void loadLoadingPage();
    bool nextLevelExists(int id) const;
    bool nextTrainingLevelExists(int id) const;

    // SessionPages: the delayed pages and the message line.
    void invokeMethod(const std::string& method, float delay) override;
    void showMessage(const std::string& text, float seconds) override;
    void showMessage(const std::string& text, const glm::vec4& color) override;

    // What the player sees now: "Loading", "Win", "Death", "Pause", "Settings", "Map", "Job", or
    // "Flight" for the flight display.
    std::string shownPage() const;
    // The win page is shown and has settled its rewards and its star count.
    bool winPageSettled() const;

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void handleClick(const std::string& name);
    void backButton();
    void restart();
    void nextLevel();
    void setPauseDescription();
    // The pay of a contract at the selected aircraft's multiplier.
    static int contractPay(int price);
};
