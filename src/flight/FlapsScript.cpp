/*
 * Rebuilds the target rotation each frame from the current flaps state and turns part of the way
 * to it, so a change in mid-swing simply reverses the motion. Each step covers a share of the
 * angle left, 4% for a 0.02 s frame, so the swing slows towards its end.
 */
#include "flight/FlapsScript.h"

#include <algorithm>
#include <cmath>

#include "flight/InputManager.h"
#include "platform/MathUtil.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
// Normalised linear interpolation of two rotations along the shorter way.
glm::quat nlerp(const glm::quat& a, glm::quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign avoids blending the
    // long way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                    a.z + (b.z - a.z) * t));
}
}  // namespace

void FlapsScript::start() {
    thisTransform = transform();
}

void FlapsScript::update() {
    if (!thisTransform) thisTransform = transform();
    const glm::quat current = thisTransform->rotation();
    const glm::vec3 e = math::eulerAngles(current);
    // The x and y angles are kept as they are; only z is driven.
    const glm::quat target = math::euler(e.x, e.y, InputManager::flaps == -1.0f ? kFlapsDownAngle : 0.0f);
    if (glm::dot(current, target) > 0.999999f) return;
    if (math::angle(current, target) < 0.05f)
        thisTransform->setRotation(target);
    else
        thisTransform->setRotation(nlerp(current, target, 2.0f * Time::deltaTime()));
}
