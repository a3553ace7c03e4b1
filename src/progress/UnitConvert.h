#pragma once
// Speeds and distances in the unit the player chose. Speed unit names are the SpeedType member names
// ("KMH", "MPH", "KNOTS"), compared in lower case; distance unit names ("km", "mi", "nmi") exactly.
// All arithmetic is in 32-bit floats, in the order written.
#include <string>
#include <string_view>

#include "platform/MathUtil.h"

class UnitConvert {
  public:
    static constexpr float kKnotsPerKmh = 0.539957f;  // also nautical miles per kilometre
    static constexpr float kMphPerKmh = 0.621371f;    // also miles per kilometre
    static constexpr float kMetresPerUnit = 5.6f;     // one world unit counts as 5.6 m for distances

    static float speedAsKMH(float kmh) { return kmh; }
    static float speedAsKNOTS(float kmh) { return kmh * kKnotsPerKmh; }
    static float speedAsMPH(float kmh) { return kmh * kMphPerKmh; }
    // The speed (given in km/h) in the named unit; 0 for an unknown unit.
    static float getUserSpeed(std::string_view speedType, float speedValue);
    // "km", "mi" or "nmi" for the named speed unit; " " (one space) for an unknown one.
    static std::string getDistanceUnit(std::string_view speedType);
    // The straight-line distance between two world points in the named distance unit, fraction
    // dropped; 0 for an unknown unit.
    static int getDistanceValue(const glm::vec3& currentPos, const glm::vec3& targetPos,
                                std::string_view distanceUnit);
};
