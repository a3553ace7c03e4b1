#pragma once
// The shop page: one aircraft of the catalogue at a time on the stand in front of the aircraft camera,
// its four ratings as bars, and either the fly button (owned) or its price with the buy button or, when
// the money does not cover the price or the aircraft is still time-locked, the lock button in its place.
// Arrows step through the catalogue with wrap-around; the shown index is kept under
// "plane_selector_menu". The page also shows the free-flight conditions, refreshed every 0.5 s while
// it is shown. Shown, it switches the menu world to the plane camera; hidden, back to the world camera.
//
// A time-locked aircraft shows the lock button and the time left (never below 00:00); when the lock
// ends while the page is shown, the aircraft is set up again and the buy button appears. Every purchase
// goes through GameManager::buyPlane(Vehicle*), which refuses an owned, free, locked or too dear one.
#include <string>
#include <vector>

#include "platform/Component.h"

class GameObject;
class ProgressBarScript;
class TextMesh;
class Vehicle;

class ShopMenuScript : public Component {
  public:
    static constexpr const char* kRightArrowButton = "ShopMenu_RightArrowButton";
    static constexpr const char* kLeftArrowButton = "ShopMenu_LeftArrowButton";
    static constexpr const char* kBuyButton = "ShopMenu_BuyButton";
    static constexpr const char* kFreeModeButton = "ShopMenu_FreeModeButton";  // try it
    static constexpr const char* kFlyButton = "ShopMenu_FlyButton";
    static constexpr const char* kLockButton = "LockButton";  // the controller plays the failure sound

    int currentPlaneIndex = 0;
    int planeCount = 0;
    std::vector<Vehicle*> planeList;
    Vehicle* currentPlane = nullptr;

    ProgressBarScript* powerProgress = nullptr;  // engine
    ProgressBarScript* speedProgress = nullptr;
    ProgressBarScript* controlsProgress = nullptr;
    ProgressBarScript* brakeProgress = nullptr;
    TextMesh* planeName = nullptr;
    TextMesh* planePrice = nullptr;
    GameObject* shopContainer = nullptr;      // not owned: price, buy or lock, try
    GameObject* selectorContainer = nullptr;  // owned: fly
    GameObject* lockIcon = nullptr;
    GameObject* buyButton = nullptr;
    GameObject* lockButton = nullptr;
    // A time-locked aircraft: the panel with the time left, its text.
    GameObject* lockTimerPanel = nullptr;
    TextMesh* lockTimerText = nullptr;
    TextMesh* shortOfMoneyText = nullptr;  // how much is missing, while the money is short

    // The free-flight conditions.
    GameObject* sunSelector = nullptr;
    GameObject* moonSelector = nullptr;
    GameObject* cloudSelector = nullptr;
    ProgressBarScript* timeProgressBar = nullptr;
    ProgressBarScript* windProgressBar = nullptr;
    TextMesh* timeText = nullptr;
    TextMesh* windText = nullptr;

    ShopMenuScript();
    void setPlane();
    void updateFreeFlightContainer();
    // What the page offers for the shown aircraft now: "fly", "buy", "lock", or "" before it is set up.
    std::string shownOffer() const;

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void step(int by);
    void buy();
    bool shownLocked_ = false;  // the shown aircraft was time-locked when it was set up
};
