/*
 * Turns a touch height into a lever position and a throttle value, acting only when the touch
 * value differs from the one last applied.
 */
#include "flight/ThrottleStickScript.h"

#include <algorithm>

#include "flight/InputManager.h"
#include "platform/Transform.h"

void ThrottleStickScript::start() {
    thisTransform = transform();
    startPosition = thisTransform->position();
    // Counts the present value as applied, so the lever stays put until a new touch.
    throttleStickYPositionCached = InputManager::throttleStickYPosition;
}

void ThrottleStickScript::update() {
    if (InputManager::throttleStickYPosition == throttleStickYPositionCached) return;
    const float y =
        std::clamp(InputManager::throttleStickYPosition, startPosition.y, startPosition.y + distance);
    // With the start at -1 and a travel of 2, a touch at 0.5 gives 1.5 / 2 = 0.75.
    InputManager::forward = std::clamp((y - startPosition.y) / distance, 0.0f, 1.0f);
    const glm::vec3 p = thisTransform->position();
    thisTransform->setPosition(glm::vec3(p.x, y, p.z));
    throttleStickYPositionCached = InputManager::throttleStickYPosition;
}

float ThrottleStickScript::setting() const {
    if (!thisTransform || distance <= 0.0f) return 0.0f;
    return std::clamp((thisTransform->position().y - startPosition.y) / distance, 0.0f, 1.0f);
}

void ThrottleStickScript::relayout(const glm::vec3& idle, float travel, float setting) {
    if (!thisTransform || travel <= 0.0f) return;
    const float z = thisTransform->position().z;
    startPosition = glm::vec3(idle.x, idle.y, z);
    distance = travel;
    // The cached touch value is left alone, so update() does not pull the lever back to an old
    // touch.
    thisTransform->setPosition(glm::vec3(idle.x, idle.y + std::clamp(setting, 0.0f, 1.0f) * travel, z));
}
