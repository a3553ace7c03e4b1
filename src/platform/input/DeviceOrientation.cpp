#include "platform/input/DeviceOrientation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace {
constexpr float kDegrees = 57.29577951308232f;

float deadZone(float v, float zone) {
    const float a = std::fabs(v);
    if (a <= zone) return 0.0f;
    return std::copysign((a - zone) / (1.0f - zone), v);
}
}  // namespace

void DeviceOrientation::setEnabled(bool enabled) {
    // Switching on makes the present attitude level; a script's attitude is its own and stays.
    if (enabled && !enabled_) {
        haveReference_ = false;
        keys_ = Attitude{};
    }
    enabled_ = enabled;
}

void DeviceOrientation::recentre() {
    // The filtered attitude becomes the reference at once (the filter keeps its state).
    if (hasSensor_ && haveReference_) reference_ = filtered_;
    keys_ = stick_ = script_ = Attitude{};
    scripted_ = false;
}

void DeviceOrientation::setHasSensor(bool has) {
    if (has && !hasSensor_) haveReference_ = false;
    hasSensor_ = has;
}

DeviceOrientation::Attitude DeviceOrientation::attitude() const {
    if (!enabled_) return {};
    if (scripted_) return script_;
    if (hasSensor_) return haveReference_ ? between(reference_, filtered_) : Attitude{};
    return {std::clamp(keys_.pitch + stick_.pitch, -kMaxVirtualTilt, kMaxVirtualTilt),
            std::clamp(keys_.roll + stick_.roll, -kMaxVirtualTilt, kMaxVirtualTilt)};
}

void DeviceOrientation::feedGravity(const glm::vec3& g, float dt) {
    if (glm::dot(g, g) < 1e-6f) return;  // no reading
    if (!haveReference_) {
        filtered_ = reference_ = g;
        haveReference_ = true;
        return;
    }
    const float k = 1.0f - std::exp(-std::max(0.0f, dt) / kFilterSeconds);
    filtered_ += (g - filtered_) * k;
}

glm::vec3 DeviceOrientation::screenFromDevice(const glm::vec3& d, DisplayRotation rotation) {
    switch (rotation) {
        // Right side of the natural (portrait) device up: the screen's up is the device's +x.
        case DisplayRotation::Landscape:
            return {-d.y, d.x, d.z};
        case DisplayRotation::LandscapeFlipped:
            return {d.y, -d.x, d.z};
        case DisplayRotation::PortraitFlipped:
            return {-d.x, -d.y, d.z};
        case DisplayRotation::Natural:
            break;
    }
    return d;
}

DeviceOrientation::Attitude DeviceOrientation::between(const glm::vec3& reference, const glm::vec3& gravity) {
    // Turn the reading by the rotation that takes the reference to straight up, so any holding angle
    // counts as level; then roll is the lean within the screen's plane and pitch the tip about its x.
    const glm::vec3 r = glm::normalize(reference);
    const glm::vec3 g = glm::normalize(gravity);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::quat toLevel;
    if (glm::dot(r, up) < -0.9999f)
        toLevel = glm::angleAxis(3.14159265f, glm::vec3(0.0f, 0.0f, 1.0f));
    else
        toLevel = glm::rotation(r, up);
    const glm::vec3 v = toLevel * g;
    Attitude a;
    a.roll = std::atan2(v.x, v.y) * kDegrees;
    a.pitch = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * kDegrees;
    return a;
}

void DeviceOrientation::driveVirtual(float rollInput, float pitchInput, glm::vec2 stick, float dt) {
    keys_.roll = std::clamp(keys_.roll + std::clamp(rollInput, -1.0f, 1.0f) * kKeyTiltRate * dt,
                            -kMaxVirtualTilt, kMaxVirtualTilt);
    keys_.pitch = std::clamp(keys_.pitch + std::clamp(pitchInput, -1.0f, 1.0f) * kKeyTiltRate * dt,
                             -kMaxVirtualTilt, kMaxVirtualTilt);
    // Stick right banks right (negative roll); stick up tips the top away (positive pitch).
    stick_.roll = -deadZone(std::clamp(stick.x, -1.0f, 1.0f), kStickDeadZone) * kStickTilt;
    stick_.pitch = deadZone(std::clamp(stick.y, -1.0f, 1.0f), kStickDeadZone) * kStickTilt;
    if (rollInput != 0.0f || pitchInput != 0.0f || stick_.roll != 0.0f || stick_.pitch != 0.0f)
        scripted_ = false;
}

void DeviceOrientation::setScripted(Attitude attitude) {
    script_ = attitude;
    scripted_ = true;
}
