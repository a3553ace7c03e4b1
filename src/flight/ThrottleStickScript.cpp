#include "flight/ThrottleStickScript.h"

#include <algorithm>

#include "flight/InputManager.h"
#include "platform/Transform.h"

void ThrottleStickScript::start() {
    thisTransform = transform();
    startPosition = thisTransform->position();
    throttleStickYPositionCached = InputManager::throttleStickYPosition;
}

void ThrottleStickScript::update() {
    if (InputManager::throttleStickYPosition == throttleStickYPositionCached) return;
    const float y =
        std::clamp(InputManager::throttleStickYPosition, startPosition.y, startPosition.y + distance);
    InputManager::forward = std::clamp((y - startPosition.y) / distance, 0.0f, 1.0f);
    const glm::vec3 p = thisTransform->position();
    thisTransform->setPosition(glm::vec3(p.x, y, p.z));
    throttleStickYPositionCached = InputManager::throttleStickYPosition;
}

void ThrottleStickScript::relayout(const glm::vec3& idle, float travel) {
    if (!thisTransform || travel <= 0.0f) return;
    const glm::vec3 p = thisTransform->position();
    const float setting = distance > 0.0f ? std::clamp((p.y - startPosition.y) / distance, 0.0f, 1.0f) : 0.0f;
    startPosition = glm::vec3(idle.x, idle.y, p.z);
    distance = travel;
    thisTransform->setPosition(glm::vec3(idle.x, idle.y + setting * travel, p.z));
}
