/*
 * Derives speeds and attitude from a rigid body and a transform that it only points to, so both
 * must outlive it. The three relative speeds differ only in the axis they hand to
 * signedProjection().
 */
#include "flight/Sensors.h"

#include <cmath>
#include <limits>

#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

Sensors::Sensors(Transform* transform, Rigidbody* rigidbody)
    : objectTransform(transform), objectRigidbody(rigidbody) {}

float Sensors::signedProjection(const glm::vec3& v, const glm::vec3& a) {
    const float sqrLength = glm::dot(a, a);
    // Only a degenerate axis projects to zero; a transform's unit axes never do.
    const glm::vec3 p = sqrLength < std::numeric_limits<float>::denorm_min()
                            ? glm::vec3(0.0f)
                            : a * (glm::dot(v, a) / sqrLength);
    // With a unit axis, c = -0.4 gives lengths 0.4 and 0.6 after adding the axis, so it reads
    // +0.4; c = -2 gives 2 and 1, so it reads -2.
    const float length = glm::length(p);
    // Negative only when adding the axis shortens the projection, i.e. for c < -|a|/2.
    return glm::length(p + a) < length ? -length : length;
}

float Sensors::horizontalVelocity() const {
    const glm::vec3 v = objectRigidbody->velocity();
    // Climb and sink are left out: (3, 10, 4) reads 5 here.
    return std::sqrt(v.x * v.x + v.z * v.z);
}

float Sensors::worldVelocity() const {
    return glm::length(objectRigidbody->velocity());
}

float Sensors::relativeForwardVelocity() const {
    return signedProjection(objectRigidbody->velocity(), objectTransform->forward());
}

float Sensors::relativeUpVelocity() const {
    return signedProjection(objectRigidbody->velocity(), objectTransform->up());
}

float Sensors::relativeSideVelocity() const {
    return signedProjection(objectRigidbody->velocity(), objectTransform->right());
}

float Sensors::height() const {
    return objectTransform->position().y;
}

float Sensors::rollOrientation() const {
    // A sine, not an angle: a right wing pointing 30 degrees below the horizon reads 0.5.
    return -objectTransform->right().y;
}

float Sensors::pitchOrientation() const {
    return objectTransform->forward().y;
}
