/*
 * Vector, angle and quaternion helpers that share one set of axes and work in degrees at the
 * interface, radians inside. Near-zero lengths and parallel directions get fixed answers instead
 * of divisions by zero, and cosines are limited before acos.
 */
#include "platform/MathUtil.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace math {

bool equal(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Comparing squares saves the root; the limit is a distance of about 0.00001.
    return glm::dot(d, d) < kEqualSqrDistance;
}

bool isZero(const glm::vec3& v) {
    return equal(v, glm::vec3(0.0f));
}

glm::quat euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(x * kDeg2Rad, kRight);
    const glm::quat qy = glm::angleAxis(y * kDeg2Rad, kUp);
    const glm::quat qz = glm::angleAxis(z * kDeg2Rad, kForward);
    // The rightmost factor acts first: z, then x, then y.
    return qy * qx * qz;
}

glm::quat euler(const glm::vec3& degrees) {
    return euler(degrees.x, degrees.y, degrees.z);
}

namespace {
float wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270.
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // fmod of a tiny negative can round up to 360
    return a;
}
}  // namespace

glm::vec3 eulerAngles(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q = Ry * Rx * Rz. Its element m[2][1] (row 1, column 2) is -sin(x).
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float sx = -m[2][1];
    float x, y, z;
    // Within about 0.06 degrees of straight up or down, the y and z turns share an axis and the
    // usual terms shrink towards zero.
    if (std::abs(sx) < 0.9999995f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: pitch at +-90 degrees; put all of the remaining turn into y.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With z fixed at 0, these two elements are the sine and cosine of y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, normalized(axis));
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = normalized(forward);
    if (isZero(f)) return kIdentity;
    glm::vec3 r = glm::cross(up, f);
    // A tiny cross product means up cannot define a right axis.
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: no roll is defined.
        const glm::vec3 axis = glm::cross(kForward, f);
        // Forward also lies along z here, so it is either no turn or a half turn, for which up
        // serves as the axis.
        if (glm::dot(axis, axis) < 1e-12f) return f.z > 0 ? kIdentity : glm::angleAxis(glm::pi<float>(), kUp);
        return glm::rotation(kForward, f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: x, y, z axes
    return glm::normalize(glm::quat_cast(m));
}

float angle(const glm::quat& a, const glm::quat& b) {
    // The absolute value is needed because q and -q are the same rotation. The dot product is the
    // cosine of half the angle, hence the doubling below: a quarter turn gives 0.707, 45 degrees,
    // then 90.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Turns under about 0.16 degrees read as 0.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

float angle(const glm::vec3& a, const glm::vec3& b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * clamp01(t);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the raw difference is -340, which becomes 20; from 10 to 350 it becomes -20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float moveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and lets callers reach it exactly.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test still guards the division when maxDelta is negative.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}

glm::vec3 normalized(const glm::vec3& v) {
    const float len = glm::length(v);
    // Lengths up to 0.00001 give zero, which lookRotation relies on to detect a missing direction.
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

}  // namespace math
