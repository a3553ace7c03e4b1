/*
 * Flies its object along z and wraps it back to where it stood at awake.
 */
#include "content/menu/MenuWorldCameraScript.h"

#include <cmath>

#include "platform/GameObject.h"

void MenuWorldCameraScript::awake() {
    thisTransform = transform();
    startLocalPositionZ = thisTransform->localPosition().z;
}

void MenuWorldCameraScript::update() {
    thisTransform->translate({0.0f, 0.0f, speed}, true);
    const glm::vec3 p = thisTransform->localPosition();
    // At speed 0.5 the window is 0.75 m either way, too wide for a step to jump over.
    if (std::abs(zLocalPositionEndPoint - p.z) < speed * 1.5f)
        thisTransform->setLocalPosition({p.x, p.y, startLocalPositionZ});
}
