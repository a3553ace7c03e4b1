#pragma once
// The menu scene's page controller. It keeps a stack of page names ("Home" at the bottom), switches the
// pages on and off, keeps the header (level and money) and the footer (page buttons) up to date, and
// starts the game scene for a mission, a training lesson, free flight or a test flight.
//
// Stack rule: "Shop", "Settings" and "Map" replace the page on top (never the "Home" at the bottom);
// every other page stacks over it. Back pops the top page; the header's back button is hidden on the
// home page, so "Home" is never popped. Opening the page already on top does nothing.
//
// Start-up: the menu music resumes, the home page shows, the header refreshes at once and every 0.5 s,
// and every start but the very first asks for an interstitial. The time scale is set back to 1: the
// game's pause, death and win pages leave it at 0, and the menu's repeating refreshes count game time.
//
// Starting a game: loadLevel and loadWorld write the mode (and the level, or none for free and test
// flights) into GameManager before the loading page shows, since the page's pictures read the mode;
// then the analytics start event, then the game scene loads in the background. From then on the
// controller ignores further starts and consumes every click, so nothing under the loading page changes
// the start under way.
//
// It must update after the scene's InputManager in a frame (its object is created later).
#include <string>
#include <vector>

#include "menus/MenuController.h"
#include "session/GameManager.h"

class GameObject;
class InfoPopupScript;
class Level;
class ProgressBarScript;
class TextMesh;

class MainMenuController : public MenuController<MainMenuController> {
  public:
    // The page names, as the buttons and the pages' own scripts name them.
    static constexpr const char* kHome = "Home";
    static constexpr const char* kShop = "Shop";
    static constexpr const char* kTraining = "Training";
    static constexpr const char* kMission = "Mission";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kMap = "Map";
    static constexpr const char* kMoreApps = "MoreApps";

    // Scene objects set by the scene; a page left unset is never shown.
    struct Pages {
        GameObject* HomeMenu = nullptr;
        GameObject* ShopMenu = nullptr;
        GameObject* TrainingMenu = nullptr;
        GameObject* MissionMenu = nullptr;
        GameObject* SettingsMenu = nullptr;
        GameObject* LoadingMenu = nullptr;  // shown only by loadLoadingPage
        GameObject* MapMenu = nullptr;
        GameObject* MoreAppsMenu = nullptr;
    };
    struct Header {
        ProgressBarScript* levelProgress = nullptr;  // not driven by the controller
        ProgressBarScript* moneyProgress = nullptr;  // not driven by the controller
        GameObject* backButton = nullptr;            // "BackButton"
        GameObject* airIcon = nullptr;               // the emblem shown on the home page
    };

    ProgressBarScript* levelProgressBar = nullptr;
    ProgressBarScript* moneyProgressBar = nullptr;
    TextMesh* levelText = nullptr;
    TextMesh* moneyText = nullptr;
    InfoPopupScript* infoPopup = nullptr;
    Pages pages;
    Header header;
    GameObject* headerObject = nullptr;
    GameObject* footerObject = nullptr;
    std::vector<std::string> pageList;  // the pages opened, "Home" at the bottom
    GameObject* currentMenu = nullptr;
    std::string currentMenuName;

    MainMenuController();

    // Opens a page by name (the stack rule above) and plays the page sound; the page on top: nothing.
    void openNextMenu(const std::string& newMenu);
    // Pushes a page name by the stack rule.
    void addPage(const std::string& pageName);
    // Back to the page below the top one; with only "Home" left, nothing.
    void goBack();
    void updateHeader();
    // A mission (Mission) or a training lesson (Training).
    void loadLevel(GameManager::GameMode gameMode, const Level* level);
    // Free flight (Free) or a test flight (Try) with the named aircraft; no level.
    void loadWorld(GameManager::GameMode gameMode, const std::string& selectedVehicle);
    // Selects the aircraft and loads the game scene: the step the above share.
    void loadWorld(const std::string& selectedVehicle);
    // Hides the header, the footer and the pages that start a game, and shows the loading page.
    void loadLoadingPage();
    GameObject* getHomeMenu() const { return pages.HomeMenu; }
    // The page object of a page name; none for a name that is not a page.
    GameObject* page(const std::string& name) const;
    // A start is under way (the loading page is up): further starts and every click are ignored.
    bool starting() const { return starting_; }

  protected:
    void start() override;
    void update() override;

  private:
    void handleClick(const std::string& name);
    void goSwich(const std::string& value);
    // The landscape behind the pages (the home page's view): the world camera on, the plane camera off.
    void showWorldCamera();

    bool starting_ = false;
};
