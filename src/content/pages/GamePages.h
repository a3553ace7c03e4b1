#pragma once
// The game scene's pages, built after the flight display: the controller "GameMenuController" (with the
// scene's sounds) and, under the UI camera, the header and the pause, settings, map, take-a-job, death,
// win and loading pages; on the flight display itself the position panels and the waypoint arrow.
//
//   GamePages             GameMenuController, PageSounds; z = -1, in front of the flight display
//     Header              HeaderView: "BackButton", "LevelText", "MoneyText", the two lamp bars
//     PauseMenu           "ClosePauseButton", "RestartButton", "MapButton", "SettingButton", "MenuButton"
//     SettingsMenu        SettingsRowsView (SettingsMenuScript), "BackButton"
//     MapMenu             "MapPicture" (BigMapPlayerScript on "PlayerMarker"), "MapBackButton"
//     TakeJobMenu         TakeJobMenuScript, four "JobRow" (JobMenuItem), "CloseTakeAJobButton"
//     DeathMenu           "RestartButton", "MenuButton"
//     WinMenu             WinMenuScript, "RestartButton", "MenuButton", "NextButton"
//     LoadingPage
//   gameUI/TakeAJobPanel, EarningsPanel, HomeBuyPanel, HomeSavePanel, WaypointerMount
//
// Every page is laid out from the screen's size when it shows and again when the window changes size
// (ScreenAnchor); the pages are drawn for a landscape phone and read on 4:3 to 21:9 screens.
#include <string>

class GameObject;

class GamePages {
  public:
    static constexpr const char* kRootName = "GamePages";
    // Builds them in the current world (inside a scene build); returns the root.
    static GameObject* build();
    // Makes them part of the scene `sceneName`, built after what the scene already builds.
    static void addToScene(const std::string& sceneName);
};
