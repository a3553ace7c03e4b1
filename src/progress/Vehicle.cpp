/*
 * Answers whether an aircraft is owned or still time-locked, keeps its best landing score and
 * carries out its purchase. Ownership and scores are read from the store on each call, under keys
 * built from the aircraft's id; only the unlock date is cached in the object. PlayerModel supplies
 * the money and the install date.
 */
#include "progress/Vehicle.h"

#include "platform/store/Store.h"
#include "progress/Keys.h"
#include "progress/PlayerModel.h"
#include "progress/TimerUtil.h"
#include "progress/Vehicles.h"
#include "services/NativeController.h"
#include "services/PlayServiceUtilScript.h"

Vehicle::Vehicle(int id, std::string name, float engine, float speed, float brakes, float controls, int price)
    : id(id),
      name(std::move(name)),
      price(price),
      engine(engine),
      speed(speed),
      brakes(brakes),
      controls(controls) {}

bool Vehicle::isBought() const {
    return Store::getInt(Keys::vehicleIsBought(id)) == 1;
}

int Vehicle::bestLanding() const {
    const std::string key = Keys::landingBestScore(id);
    return Store::hasKey(key) ? Store::getInt(key) : -1;
}

bool Vehicle::offerLanding(int score) const {
    // With nothing stored the best is -1, so a first score of 0 is kept; a score equal to the best
    // writes nothing.
    if (score <= bestLanding()) return false;
    Store::setInt(Keys::landingBestScore(id), score);
    return true;
}

void Vehicle::buy() {
    // The name and achievement come from the catalogue entry at this id, which is this aircraft.
    const Vehicle* entry = Vehicles::instance().getByIndex(id);
    if (!entry) entry = this;
    NativeController::trackEvent("buy_plane_" + entry->name);
    PlayServiceUtilScript::reportAchievement(entry->achievementName);
    // Together: a process ended in between must not take the money without handing over the aircraft.
    Store::transaction([&] {
        PlayerModel::instance().spendMoney(price);
        Store::setInt(Keys::vehicleIsBought(id), 1);
    });
}

float Vehicle::getRemainingSecondsToUnlock() {
    if (hoursToUnlock == 0) return 0.0f;
    // The date is worked out once per object, but the clock is read on each call: one hour into a
    // 5-hour lock the result is 14400.
    if (!unlockDateCalculated) {
        unlockDate = PlayerModel::instance().getInstallDate().addHours(hoursToUnlock);
        unlockDateCalculated = true;
    }
    return TimerUtil::getDifferenceFromNow(unlockDate);
}

bool Vehicle::isLocked() {
    return getRemainingSecondsToUnlock() > 0.0f;
}

std::string Vehicle::getRemainingTimeToUnlock() {
    if (hoursToUnlock == 0) return "";
    // Once the date has passed the seconds are negative and the text is "00:00".
    return TimerUtil::timeToString(getRemainingSecondsToUnlock());
}
