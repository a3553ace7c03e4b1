/*
 * Applies the already eased shared rudder value to the hinge each frame: 0.5 gives -14.5 degrees
 * at multiplier 1.
 */
#include "flight/PlaneRudder.h"

#include "flight/InputManager.h"
#include "platform/Transform.h"

void PlaneRudder::awake() {
    thisTrans = transform();
}

void PlaneRudder::update() {
    VertRot = -InputManager::rudder;
    sum = InputManager::rudder * -29.0f * multiplier;
    const glm::vec3 e = thisTrans->localEulerAngles();
    thisTrans->setLocalEulerAngles({e.x, sum, e.z});
}
