#pragma once
// Small angle helpers of the pilot (degrees).
#include <cmath>

#include <glm/glm.hpp>

namespace pilot {
constexpr float kDeg = 57.2957795f;  // degrees per radian

inline float wrap180(float degrees) {
    while (degrees > 180.0f) degrees -= 360.0f;
    while (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}
// Heading of a horizontal direction (x east, z north).
inline float headingOf(const glm::vec2& d) {
    return std::atan2(d.x, d.y) * kDeg;
}
// The rudder button (-1 left, 0, 1 right) that turns the nose from `current` to `heading`, held while
// the error is at least `deadBand` degrees.
inline int rudderToward(float heading, float current, float deadBand) {
    const float error = wrap180(heading - current);
    if (std::abs(error) < deadBand) return 0;
    return error > 0.0f ? 1 : -1;
}
}  // namespace pilot
