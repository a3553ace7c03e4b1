#pragma once
// The aircraft-relative readings the force model is written in, taken afresh from the rigid body and
// the transform on every read (no caching, no allocation). Units: m/s, metres; axes of the transform
// are unit vectors in world space (x right, y up, z forward).
//
// The three relative speeds keep a deliberate sign rule: a component c along the axis reads |c| when
// c >= -0.5 and c when c < -0.5. A slight backward drift (down to -0.5 m/s) therefore reads as a small
// positive speed; the force rules branch on these signs as they come.
#include <glm/glm.hpp>

class Transform;
class Rigidbody;

class Sensors {
  public:
    Sensors(Transform* objectTransform, Rigidbody* objectRigidbody);

    // sqrt(vx^2 + vz^2), m/s.
    float horizontalVelocity() const;
    // |v|, m/s.
    float worldVelocity() const;
    // Signed speeds along the transform's forward, up and right axes (sign rule above), m/s.
    float relativeForwardVelocity() const;
    float relativeUpVelocity() const;
    float relativeSideVelocity() const;
    // World y of the transform: metres above the world origin, not above the ground.
    float height() const;
    // -right.y: 0 with wings level, positive with the right wing down (-1..1).
    float rollOrientation() const;
    // forward.y: 0 with the nose level, positive nose up (-1..1).
    float pitchOrientation() const;

    // The signed length of v projected on axis a, by the rule above.
    static float signedProjection(const glm::vec3& v, const glm::vec3& a);

  protected:
    Transform* objectTransform;
    Rigidbody* objectRigidbody;
};
