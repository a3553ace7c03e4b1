/*
 * Evaluates tyre grip curves and reports the wheel's contact and visual pose from the stored state
 * of the suspension and spin.
 */
#include "platform/physics/WheelCollider.h"

#include <cmath>

#include "platform/MathUtil.h"
#include "platform/Transform.h"

float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::fabs(slip);
    float factor;
    // With the default curve a slip of 0.6 lies halfway down the falling part: 1 - 0.5 * 0.2 / 0.4
    // = 0.75.
    if (s <= extremumSlip)
        factor = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
    else if (s < asymptoteSlip)
        factor = extremumValue +
                 (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    else
        factor = asymptoteValue;
    return factor * (stiffness > 0.0f ? stiffness : 0.0f);
}

WheelCollider::WheelCollider() = default;

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform* t = transform();
    const glm::vec3 top = t->transformPoint(center_);
    const float drop = suspensionDistance_ - compression_;
    position = top - t->up() * drop;
    // The rightmost turn acts first: spin about the axle, then steering, then the object's
    // rotation.
    rotation = t->rotation() * math::angleAxis(steerAngle_, math::kUp) *
               glm::angleAxis(spinAngle_, glm::vec3(1.0f, 0.0f, 0.0f));
}
