#pragma once
// An engine-style ray-cast wheel on a Rigidbody (on the body's object or a descendant). Every physics
// step, before Bullet steps, it casts a ray down its object's -y axis over suspensionDistance + radius
// from its mount, ignoring triggers and its own body, and applies to the body at the ground contact:
// the suspension load along the ground normal (spring about the target point plus a damper on the
// strut's closing speed, never pulling; at full compression a stop that lets the wheel sink no further),
// the tyre's rolling force (motor torque / radius, brake torque / radius holding the contact still, both
// within the forward friction) and the side grip (sideways friction). The stops and the tyres of one body
// are solved together against the velocity it would have after the step, so a brake holds a body at rest,
// also on a slope, and a body on level ground neither creeps nor bounces. The wheel has no collision
// shape of its own.
//
// The wheel centre at full compression (the mount) is `center` in the object's local space; the
// suspension hangs down from there by `suspensionDistance` metres.
#include "platform/physics/Collider.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

#include <glm/gtc/quaternion.hpp>

class WheelCollider : public Collider {
  public:
    WheelCollider();

    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    void setRadius(float metres) { radius_ = metres; }
    void setSuspensionDistance(float metres) { suspensionDistance_ = metres; }
    const JointSpring& suspensionSpring() const { return spring_; }
    void setSuspensionSpring(const JointSpring& spring) { spring_ = spring; }
    // Mass of the wheel (kg); sets its spin inertia (0.5 * m * r^2) for the rpm while airborne.
    float mass() const { return mass_; }
    void setMass(float kilograms) { mass_ = kilograms; }

    // N*m; a positive motor torque drives the wheel forward.
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
    // N*m, never negative.
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres < 0.0f ? 0.0f : newtonMetres; }
    // Degrees about the wheel object's local y axis; positive steers to the right.
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void setForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }

    // --- Results of the latest physics step ---
    bool isGrounded() const { return grounded_; }
    // False (and `hit` untouched) when the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;
    // Revolutions per minute.
    float rpm() const { return rpm_; }
    // How far the suspension is compressed (m, 0 = fully extended).
    float compression() const { return compression_; }
    // Pose of the wheel's visual: centre on the suspension, turned by the steering angle and the spin.
    void getWorldPose(glm::vec3& position, glm::quat& rotation) const;

  protected:
    std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const override {
        return nullptr;
    }
    bool isWheel() const override { return true; }

  private:
    friend class PhysicsWorld;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_;
    float mass_ = 20.0f;
    float dampingRate_ = 0.25f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    bool grounded_ = false;
    WheelHit hit_;
    float rpm_ = 0.0f;
    float spin_ = 0.0f;       // rad/s
    float spinAngle_ = 0.0f;  // rad, for the visual pose
    float compression_ = 0.0f;
    float lastCompression_ = -1.0f;  // < 0: none yet
};
