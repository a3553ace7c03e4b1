/*
 * Turns km/h speeds and world distances into the player's unit. The text getDistanceUnit returns
 * is what getDistanceValue matches exactly, so both must keep the same spellings; the " " of an
 * unknown unit then gives distance 0.
 */
#include "progress/UnitConvert.h"

#include <cmath>
#include <limits>

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}
}  // namespace

float UnitConvert::getUserSpeed(std::string_view speedType, float speedValue) {
    const std::string unit = lower(speedType);
    if (unit == "kmh") return speedAsKMH(speedValue);
    if (unit == "knots") return speedAsKNOTS(speedValue);
    if (unit == "mph") return speedAsMPH(speedValue);
    return 0.0f;
}

std::string UnitConvert::getDistanceUnit(std::string_view speedType) {
    const std::string unit = lower(speedType);
    if (unit == "kmh") return "km";
    if (unit == "mph") return "mi";
    if (unit == "knots") return "nmi";
    return " ";
}

int UnitConvert::getDistanceValue(const glm::vec3& currentPos, const glm::vec3& targetPos,
                                  std::string_view distanceUnit) {
    // Thousands of world units, so that metres per unit turns them into kilometres: 1500 units
    // give 1.5, then 8.4, returned as 8 km or 5 mi.
    const float d = glm::distance(currentPos, targetPos) / 1000.0f;
    float value;
    if (distanceUnit == "km")
        value = d * kMetresPerUnit;
    else if (distanceUnit == "mi")
        value = d * kMetresPerUnit * kMphPerKmh;
    else if (distanceUnit == "nmi")
        value = d * kMetresPerUnit * kKnotsPerKmh;
    else
        return 0;
    // Far-off or broken positions must not turn into an undefined conversion.
    if (!std::isfinite(value)) return 0;
    // This is the largest float below 2^31; the next float up no longer fits in an int.
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    return int(value);
}
