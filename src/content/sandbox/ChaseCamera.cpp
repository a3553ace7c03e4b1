#include "content/sandbox/ChaseCamera.h"

#include "platform/GameObject.h"
#include "platform/MathUtil.h"

void ChaseCamera::follow() {
    if (!target) return;
    // The heading frame ignores the target's bank and pitch, so the horizon stays level.
    const float heading = target->eulerAngles().y;
    const glm::quat yaw = math::euler(0.0f, heading, 0.0f);
    const glm::vec3 p = target->position();
    transform()->setPosition(p + yaw * offset);
    transform()->lookAt(p + yaw * glm::vec3(0.0f, -lookDown, lookAhead));
}
