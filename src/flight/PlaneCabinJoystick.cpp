/*
 * Copies the shared roll input into the stick's lean every frame; pitch is stored but does not
 * enter the angle.
 */
#include "flight/PlaneCabinJoystick.h"

#include "flight/InputManager.h"
#include "platform/Transform.h"

void PlaneCabinJoystick::awake() {
    thisTrans = transform();
}

void PlaneCabinJoystick::update() {
    AxisRot = InputManager::roll;
    VertRot = -InputManager::pitch;
    sum = InputManager::roll * 29.0f * multiplier;
    thisTrans->setLocalEulerAngles({0.0f, 0.0f, sum});
}
