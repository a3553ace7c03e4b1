#include "flight/YokeJoystickScript.h"

#include <algorithm>
#include <cmath>

#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Transform.h"
#include "progress/GameSettings.h"

namespace {
// Knob tilt (degrees) at full roll, and the per-frame fraction of the tilt.
constexpr float kTiltAtFullRoll = 70.0f;
constexpr float kTiltFraction = 0.1f;
}  // namespace

glm::vec3 YokeJoystickScript::slerpPosition(const glm::vec3& from, const glm::vec3& to, float t) {
    // In double, with the angle from atan2: the display's positions are long vectors a small angle
    // apart, where a float acos of their dot product is mostly rounding.
    const double u = std::clamp(double(t), 0.0, 1.0);
    const glm::dvec3 f(from), g(to);
    const double lenFrom = glm::length(f), lenTo = glm::length(g);
    if (lenFrom < 1e-9 || lenTo < 1e-9) return glm::vec3(f + (g - f) * u);
    const glm::dvec3 a = f / lenFrom, b = g / lenTo;
    const double length = lenFrom + (lenTo - lenFrom) * u;
    glm::dvec3 axis = glm::cross(a, b);
    const double angle = std::atan2(glm::length(axis), glm::dot(a, b));
    if (angle < 1e-12) return glm::vec3(a * length);
    // Turn a towards b in their common plane (any perpendicular when they are opposite).
    if (glm::length(axis) < 1e-12) {
        axis = glm::cross(a, glm::dvec3(1.0, 0.0, 0.0));
        if (glm::length(axis) < 1e-12) axis = glm::cross(a, glm::dvec3(0.0, 1.0, 0.0));
    }
    const glm::dvec3 perpendicular = glm::normalize(glm::cross(glm::normalize(axis), a));
    const double turned = angle * u;
    return glm::vec3((a * std::cos(turned) + perpendicular * std::sin(turned)) * length);
}

void YokeJoystickScript::awake() {
    exposeMethod("updateJoystick", &YokeJoystickScript::updateJoystick);
}

void YokeJoystickScript::start() {
    thisTransform = transform();
    startPosition = thisTransform->position();
    cachedYokePosition = InputManager::yokeJoystickPosition;
    seenRederiveRequests_ = InputManager::yokeRederiveRequests;
    invokeRepeating("updateJoystick", 0.0f, 1.0f);
}

void YokeJoystickScript::updateJoystick() {
    const bool shown = GameSettings::instance().getInputMode() == GameSettings::InputMode::UI;
    if (gameObject()->activeSelf() != shown) gameObject()->setActive(shown);
}

void YokeJoystickScript::update() {
    glm::vec2& yoke = InputManager::yokeJoystickPosition;
    if (!InputManager::yokeJoystickPressed) {
        const glm::vec3 q = slerpPosition(thisTransform->position(), startPosition, kDriftFraction);
        yoke = glm::vec2(q.x, q.y);
    }
    // Back from the tilt: roll and pitch were zeroed and come from the knob again, moved or not.
    const bool rederive = seenRederiveRequests_ != InputManager::yokeRederiveRequests;
    seenRederiveRequests_ = InputManager::yokeRederiveRequests;
    const glm::vec2 d = yoke - cachedYokePosition;
    if (!rederive && glm::dot(d, d) < 9.99999944e-11f) return;

    yoke.x =
        std::clamp(yoke.x, startPosition.x - maxDistanceFromCenter, startPosition.x + maxDistanceFromCenter);
    yoke.y =
        std::clamp(yoke.y, startPosition.y - maxDistanceFromCenter, startPosition.y + maxDistanceFromCenter);
    thisTransform->setPosition(glm::vec3(yoke.x, yoke.y, startPosition.z));
    // The tilt follows the roll of before this update, so it lags the knob by a frame.
    const glm::quat tilt = math::euler(0.0f, 0.0f, InputManager::roll * kTiltAtFullRoll);
    thisTransform->setRotation(math::slerp(thisTransform->rotation(), tilt, kTiltFraction));
    InputManager::roll = -std::clamp((yoke.x - startPosition.x) / maxDistanceFromCenter, -1.0f, 1.0f);
    InputManager::pitch = std::clamp((yoke.y - startPosition.y) / maxDistanceFromCenter, -1.0f, 1.0f);
    cachedYokePosition = yoke;
}

glm::vec2 YokeJoystickScript::deflection() const {
    if (!thisTransform || maxDistanceFromCenter <= 0.0f) return glm::vec2(0.0f);
    const glm::vec3 p = thisTransform->position();
    return glm::vec2(p.x - startPosition.x, p.y - startPosition.y) / maxDistanceFromCenter;
}

void YokeJoystickScript::relayout(const glm::vec3& centre, float travel, glm::vec2 deflection) {
    if (!thisTransform || travel <= 0.0f) return;
    startPosition = glm::vec3(centre.x, centre.y, startPosition.z);
    maxDistanceFromCenter = travel;
    const glm::vec2 at = glm::vec2(centre.x, centre.y) + deflection * travel;
    thisTransform->setPosition(glm::vec3(at, startPosition.z));
    // The knob's new place is where it is, not a move: the cached position follows it.
    InputManager::yokeJoystickPosition = at;
    cachedYokePosition = at;
}
