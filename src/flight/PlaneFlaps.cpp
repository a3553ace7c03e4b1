/*
 * Rebuilds the target rotation from the shared flaps state each frame and turns part of the way
 * there, writing nothing once it has arrived.
 */
#include "flight/PlaneFlaps.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "flight/InputManager.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void PlaneFlaps::awake() {
    thisTransform = transform();
}

void PlaneFlaps::update() {
    const glm::vec3 e = thisTransform->localEulerAngles();
    const float angle = InputManager::flaps == -1.0f ? multiplier * -29.0f : 0.0f;
    const glm::quat target = math::euler(angle, e.y, e.z);
    const glm::quat current = thisTransform->localRotation();
    // The absolute value matters because q and -q are the same rotation.
    if (std::abs(glm::dot(current, target)) > 0.999999f) return;
    if (math::angle(current, target) < 0.05f) {
        thisTransform->setLocalRotation(target);
        return;
    }
    // Normalised linear interpolation along the shorter way.
    const glm::quat to = glm::dot(current, target) < 0.0f ? -target : target;
    // A 0.02 s frame blends in 0.04 of the target; from 0.5 s on it lands there at once.
    const float t = math::clamp01(2.0f * Time::deltaTime());
    thisTransform->setLocalRotation(glm::normalize(current * (1.0f - t) + to * t));
}
