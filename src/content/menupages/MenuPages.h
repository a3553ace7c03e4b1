#pragma once
// The menu scene's pages, built over its landscape: the UI camera (with the scene's InputManager), the
// controller "MenuPages" (MainMenuController, with the interface sounds) and, under the UI camera, the
// header, the footer, the pages and the info popup. Each page object is named as its page name.
//
//   UICamera              orthographic, UI layer only; InputManager
//   MenuPages             MainMenuController, PageSounds; z = -1
//     Home                HomeMenuView: HomeMenuScript, PilotBarScript; the three go containers
//     Shop, Mission, Training    the shop's pages (their own views)
//     Settings            SettingsPageView: SettingsMenuScript (the rows of SettingsRows)
//     Map                 MenuMapView: the big map with the saved home's marker, "CloseMenuButton"
//     MoreApps            AboutPageView: on a desktop the game's About page
//     Loading             MenuLoadingView: LoadingMenuScript with its two pictures
//     Header              HeaderView's bar: "BackButton" (or the emblem on the home page), level, money
//     Footer              "FooterMenu_ShopButton", "FooterMenu_MapButton",
//                         "FooterMenu_SettingsMenuButton", "FooterMenu_MoreAppsButton"
//     InfoPopup           InfoPopupScript, "InfoPopup_OK"
//
// A page is added with one line in MenuPages::build: its view builds it under the root, inactive, named
// as its page, and sets its field of MainMenuController::pages.
#include <string>

class GameObject;

class MenuPages {
  public:
    static constexpr const char* kRootName = "MenuPages";
    // Builds them in the current world (inside a scene build); returns the root.
    // `version`: the game's version, for the About page.
    static GameObject* build(const std::string& version = "");
    // Makes them part of the scene `sceneName`, built after what the scene already builds.
    static void addToScene(const std::string& sceneName, const std::string& version);
};
