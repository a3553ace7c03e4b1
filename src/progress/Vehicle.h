#pragma once
// One aircraft of the catalogue: its name (also the name of its template "Planes/" + name and of its
// showcase object), display ratings, price, contract pay factor, the achievement its purchase unlocks,
// an optional time lock counted from the install date, and how the autopilot flies it; all read from
// the aircraft's file (VehicleFile). Ownership lives only in the store.
#include <string>

#include "platform/datetime/DateTime.h"
#include "progress/PilotClass.h"

class Vehicle {
  public:
    Vehicle(int id, std::string name, float engine, float speed, float brakes, float controls, int price);

    int id;                 // catalogue id, equal to the aircraft's position in the table
    std::string name;       // the key of the catalogue
    int price;              // dollars; 0 means the aircraft needs no purchase
    int hoursToUnlock = 0;  // hours after the install date during which it is locked; 0: never locked
    // Display ratings, 0..1, shown as bars; the flying comes from the aircraft's template.
    float engine;
    float speed;
    float brakes;
    float controls;
    std::string achievementName;          // game-services achievement reported on purchase
    float contractValueMultipier = 1.0f;  // factor on a contract's pay when flown with this aircraft
    PilotClass pilot;                     // how the autopilot flies it
    std::string file;                     // the aircraft file it was read from, for messages
    bool unlockDateCalculated = false;
    DateTime unlockDate;  // install date + hoursToUnlock, worked out on first need

    bool isBought() const;
    // The best landing score flown with this aircraft (0..100), or -1 when none is stored.
    int bestLanding() const;
    // Stores `score` as the best when it beats the stored one (one write); true when it did.
    bool offerLanding(int score) const;
    // Spends the price (without checking the funds) and marks the aircraft owned, in one store
    // transaction; sends the purchase event and reports the achievement.
    void buy();
    // Whole seconds from now until the unlock date (negative once it has passed); 0 without a time lock.
    float getRemainingSecondsToUnlock();
    bool isLocked();
    // The remaining time as clock text ("4:59:59", "59:30"); empty without a time lock.
    std::string getRemainingTimeToUnlock();
};
