#pragma once
// The two crash effects the aircraft's destroyEffects name: "Other/WaterCrashEffect" (a burst of spray
// and a ring of foam, the splash heard there) and "Other/CrashEffect" (fire with a column of smoke, the
// crash heard there). Each removes itself when its particles are gone.
class CrashEffects {
  public:
    static constexpr const char* kWater = "Other/WaterCrashEffect";
    static constexpr const char* kGround = "Other/CrashEffect";
    static constexpr float kWaterSeconds = 6.0f;    // life of the splash
    static constexpr float kGroundSeconds = 40.0f;  // the wreck burns this long

    // Defines both templates, replacing plain markers defined before.
    static void define();
};
