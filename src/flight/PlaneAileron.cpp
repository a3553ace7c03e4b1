/*
 * Mixes the shared pitch and roll inputs into one hinge angle every frame, without easing.
 */
#include "flight/PlaneAileron.h"

#include "flight/InputManager.h"
#include "platform/Transform.h"

void PlaneAileron::awake() {
    thisTransform = transform();
}

void PlaneAileron::update() {
    AxisRot = InputManager::roll;
    VertRot = -InputManager::pitch;
    // With multipliers of 1, pitch 0.5 and roll 1 give -14.5 + 29 = 14.5 on LEFT and -43.5 on
    // RIGHT.
    sum = InputManager::pitch * -29.0f * multiplier;
    if (part == Part::LEFT) sum += InputManager::roll * 29.0f * multiplierForRoll;
    if (part == Part::RIGHT) sum += InputManager::roll * -29.0f * multiplierForRoll;
    const glm::vec3 e = thisTransform->localEulerAngles();
    thisTransform->setLocalEulerAngles({sum, e.y, e.z});
}
