#pragma once
// What ended a flight. The flight model decides it (its crash rules) and hands it on with the crash
// event; the session keeps the latest one and names it (`GameManager::DeathReason` is this type).
// The numbers are stable: analytics names and reports are made from them.
enum class DeathReason {
    WATER = 0,                // touched the water at low speed
    WATER_CRASH = 1,          // hit the water fast
    BAD_LANDING = 2,          // met the ground off the runway too fast or falling too fast
    BAD_LANDING_RUNWAY = 3,   // met the runway too fast or sinking too fast
    TIME = 4,                 // the level's time ran out
    HIT_CRASH_IN_AIR = 5,     // hit something while airborne
    HIT_CRASH_ON_GROUND = 6,  // hit something while on the ground
    UNKOWN = 7,               // the aircraft's initial reason, before any of the above
};
