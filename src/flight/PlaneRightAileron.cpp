/*
 * Sets the right aileron's angle from the shared roll and pitch every frame.
 */
#include "flight/PlaneRightAileron.h"

#include "flight/InputManager.h"
#include "platform/Transform.h"

void PlaneRightAileron::awake() {
    thisTrans = transform();
}

void PlaneRightAileron::update() {
    AxisRot = InputManager::roll;
    VertRot = -InputManager::pitch;
    // Full roll and full pitch add up: -29 - 29 = -58 at multiplier 1.
    sum = multiplier * (InputManager::roll * -29.0f) + InputManager::pitch * -29.0f * multiplier;
    const glm::vec3 e = thisTrans->localEulerAngles();
    thisTrans->setLocalEulerAngles({sum, e.y, e.z});
}
