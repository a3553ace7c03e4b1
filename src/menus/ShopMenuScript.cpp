/*
 * Runs the shop page, which shows one aircraft of the catalogue at a time. setPlane() is the one
 * place that draws the current aircraft and its offer, so arrows, purchases and the end of a time
 * lock all go through it. update() turns clicked button names into steps, purchases and flights,
 * while a repeating call refreshes wind and time of day. The shown index is kept in Store, so the
 * page reopens on the same aircraft.
 */
#include "menus/ShopMenuScript.h"

#include <algorithm>

#include "flight/InputManager.h"
#include "menus/InfoPopupScript.h"
#include "menus/MainMenuController.h"
#include "menus/MenuWorldController.h"
#include "menus/PageFields.h"
#include "menus/ProgressBarScript.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Store.h"
#include "progress/Keys.h"
#include "progress/PlayerModel.h"
#include "progress/Vehicles.h"
#include "services/NativeController.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"
#include "world/DayTimeModel.h"

namespace {
using PageFields::setActive;
using PageFields::setBar;
using PageFields::setText;
void play(const char* clip) {
    SessionSounds::current().playSound(clip);
}
}  // namespace

ShopMenuScript::ShopMenuScript() {
    // Registers the method under the name that invokeRepeating() and cancelInvoke() use below; the
    // three strings must stay the same.
    exposeMethod("updateFreeFlightContainer", &ShopMenuScript::updateFreeFlightContainer);
}

void ShopMenuScript::onEnable() {
    planeList.clear();
    Vehicles& catalogue = Vehicles::instance();
    // Filled in catalogue order, so the index kept in Store is a catalogue index as well.
    for (int i = 0; i < catalogue.vehicleCount(); ++i) planeList.push_back(catalogue.getByIndex(i));
    planeCount = int(planeList.size());
    if (MenuWorldController* world = MenuWorldController::instance()) world->switchToPlaneCamera();
    currentPlaneIndex = Store::getInt(Keys::kPlaneSelectorMenu);
    setPlane();
    invokeRepeating("updateFreeFlightContainer", 0.0f, 0.5f);
}

void ShopMenuScript::onDisable() {
    // Shown again, the page schedules it again.
    cancelInvoke("updateFreeFlightContainer");
    // Whatever page comes next (settings, the map, ...) shows over the landscape, not the empty stand.
    if (MenuWorldController* world = MenuWorldController::instance()) world->switchToWorldCamera();
}

void ShopMenuScript::setPlane() {
    if (planeList.empty()) return;
    // A stored index beyond the catalogue (it shrank, or a damaged value) falls back to the first.
    if (currentPlaneIndex < 0 || currentPlaneIndex >= int(planeList.size())) currentPlaneIndex = 0;
    currentPlane = planeList[size_t(currentPlaneIndex)];
    Vehicle& v = *currentPlane;
    if (MenuWorldController* world = MenuWorldController::instance()) world->showPlane(v.name);
    setText(planeName, v.name);
    // Ratings are fractions and the bars take percentages: 0.7 becomes 70.
    setBar(powerProgress, v.engine * 100.0f);
    setBar(speedProgress, v.speed * 100.0f);
    setBar(controlsProgress, v.controls * 100.0f);
    setBar(brakeProgress, v.brakes * 100.0f);

    // Remembered for update(), which follows the countdown only while this is set.
    shownLocked_ = v.isLocked();
    // Ownership is tested before the lock, so a bought or free aircraft shows the selector even
    // while a time lock holds.
    if (v.isBought() || v.price == 0) {
        setActive(selectorContainer, true);
        setActive(shopContainer, false);
        setActive(lockIcon, false);
        setActive(lockTimerPanel, false);
        setText(shortOfMoneyText, "");
    } else {
        setActive(selectorContainer, false);
        setActive(shopContainer, true);
        setText(planePrice, std::to_string(v.price) + "$");
        // Exactly one of the two: buy while the money covers the price and no time lock holds.
        const int money = PlayerModel::instance().money();
        const bool canBuy = !shownLocked_ && money >= v.price;
        // For a price of 5000 and 3200 in hand this reads "NEED 1800$ MORE". A time-locked
        // aircraft gets no such text, since money alone would not open it. The subtraction is done
        // in 64 bits so that it cannot overflow an int.
        setText(shortOfMoneyText, !shownLocked_ && money < v.price
                                      ? "NEED " + std::to_string(int64_t(v.price) - money) + "$ MORE"
                                      : "");
        setActive(buyButton, canBuy);
        setActive(lockButton, !canBuy);
        setActive(lockIcon, true);
        setActive(lockTimerPanel, shownLocked_);
        if (shownLocked_) setText(lockTimerText, v.getRemainingTimeToUnlock());
    }
    // Saved after the range check above, so an index that was out of range is replaced by 0 in
    // Store too.
    Store::setInt(Keys::kPlaneSelectorMenu, currentPlaneIndex);
}

// Reads the offer back from the objects themselves. activeInHierarchy() also counts the parents,
// so a hidden page gives an empty string whatever its buttons are set to.
std::string ShopMenuScript::shownOffer() const {
    auto shown = [](const GameObject* o) { return o && o->activeInHierarchy(); };
    if (!currentPlane) return "";
    if (shown(selectorContainer)) return "fly";
    if (shown(buyButton)) return "buy";
    if (shown(lockButton)) return "lock";
    return "";
}

void ShopMenuScript::updateFreeFlightContainer() {
    DayTimeModel& day = DayTimeModel::instance();
    const int windPercent = day.getWindPercentage(nullptr);
    setText(windText, DayTimeModel::getWindName(float(windPercent)));
    setBar(windProgressBar, float(windPercent));
    setText(timeText, day.getTimeString(nullptr));
    setBar(timeProgressBar, day.getDayTimeParameter(nullptr) * 100.0f);
    const DayTimeModel::DayType type = day.getDayType(nullptr);
    // The three tests compare one value with different types, so at most one of the icons is on.
    setActive(sunSelector, type == DayTimeModel::DayType::SUN);
    setActive(cloudSelector, type == DayTimeModel::DayType::CLOUD);
    setActive(moonSelector, type == DayTimeModel::DayType::MOON);
}

void ShopMenuScript::step(int by) {
    if (planeList.empty()) return;
    const int n = int(planeList.size());
    // Wraps at both ends. In C++ the remainder of a negative number is not positive, hence the
    // added n: with 5 aircraft, a step of -1 from index 0 gives (-1 + 5) % 5 = 4.
    currentPlaneIndex = ((currentPlaneIndex + by) % n + n) % n;
    setPlane();
    play(SessionSounds::buttonClick3);
}

void ShopMenuScript::buy() {
    Vehicle* v = currentPlane;
    // The rule holds here again: a click that reached a buy button shown a moment too long (a lock that
    // has not ended, an aircraft bought already) spends nothing.
    if (!GameManager::buyPlane(v)) {
        // Draws the aircraft again after a refusal, so the buttons match the present money, lock
        // and ownership.
        setPlane();
        play(SessionSounds::buttonClickFail);
        return;
    }
    // The aircraft now counts as bought, so this swaps the shop container for the selector.
    setPlane();
    MainMenuController* menu = MainMenuController::instance();
    if (menu) {
        menu->updateHeader();
        if (menu->infoPopup) menu->infoPopup->show(v->name, "PAYED: " + std::to_string(v->price) + "$");
    }
    play(SessionSounds::buttonClick);
}

void ShopMenuScript::update() {
    // The lock's countdown runs on the device clock; when it ends the aircraft is set up again.
    if (currentPlane && shownLocked_) {
        // Written before the lock test, so the countdown's last reading is shown. setPlane() then
        // clears shownLocked_, and this block stops running.
        setText(lockTimerText, currentPlane->getRemainingTimeToUnlock());
        if (!currentPlane->isLocked()) setPlane();
    }

    // A copy, because the branches below empty the shared string. Each branch empties it only for
    // its own button, so a name that belongs to another script is left for that script.
    const std::string clicked = InputManager::clickedButton;
    if (clicked.empty() || !currentPlane) return;
    if (clicked == kRightArrowButton) {
        InputManager::clickedButton.clear();
        step(1);
    } else if (clicked == kLeftArrowButton) {
        InputManager::clickedButton.clear();
        step(-1);
    } else if (clicked == kBuyButton) {
        InputManager::clickedButton.clear();
        buy();
    } else if (clicked == kFreeModeButton) {
        // Unlike the fly button, this one makes no ownership test: an aircraft not yet bought can
        // be flown in Try mode.
        InputManager::clickedButton.clear();
        if (MainMenuController* menu = MainMenuController::instance())
            menu->loadWorld(GameManager::GameMode::Try, currentPlane->name);
        play(SessionSounds::buttonClick);
        NativeController::showInterstitial();
    } else if (clicked == kFlyButton) {
        // Cleared before the ownership test, so a refused click is used up as well and its fail
        // sound is not repeated by the same click.
        InputManager::clickedButton.clear();
        // Free flight only in an aircraft of the player's own.
        if (!currentPlane->isBought() && currentPlane->price != 0) {
            play(SessionSounds::buttonClickFail);
            return;
        }
        if (MainMenuController* menu = MainMenuController::instance())
            menu->loadWorld(GameManager::GameMode::Free, currentPlane->name);
        play(SessionSounds::buttonClick);
    }
}
