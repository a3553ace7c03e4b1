/*
 * Sets the left aileron's angle from the shared roll and pitch every frame.
 */
#include "flight/PlaneLeftAileron.h"

#include "flight/InputManager.h"
#include "platform/Transform.h"

void PlaneLeftAileron::awake() {
    thisTrans = transform();
}

void PlaneLeftAileron::update() {
    AxisRot = InputManager::roll;
    VertRot = -InputManager::pitch;
    // At full roll and full pitch the terms cancel: 29 - 29 = 0.
    sum = multiplier * (InputManager::roll * 29.0f) + InputManager::pitch * -29.0f * multiplier;
    const glm::vec3 e = thisTrans->localEulerAngles();
    thisTrans->setLocalEulerAngles({sum, e.y, e.z});
}
