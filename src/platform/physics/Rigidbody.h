#pragma once
// A rigid body on Bullet. Colliders on this object and its descendants (down to the next Rigidbody) form
// its shape; without colliders it still falls. Bodies never sleep, so triggers keep reporting a body at
// rest. Units: kilograms, metres, seconds, newtons; velocities are world vectors (m/s, rad/s).
//
// Drag is the engine-style linear damping: at the start of each physics step, before forces and
// contacts, the velocity is scaled by 1 / (1 + drag * dt); angular drag does the same to the angular
// velocity.
//
// Velocity read inside a trigger or collision callback is the velocity the body had BEFORE the step
// that produced the contact (the impact velocity, as seen by that step's fixedUpdate); everywhere else
// it is the live velocity after the latest step.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

class PhysicsWorld;
class btRigidBody;
struct PhysicsBody;

// How addForce and friends apply their vector.
enum class ForceMode {
    Force,           // newtons, integrated over the step with the mass
    Acceleration,    // m/s^2, integrated over the step, mass ignored
    Impulse,         // N*s, an immediate change of momentum
    VelocityChange,  // m/s, an immediate change of velocity, mass ignored
};

// Axes on which the body may not move or turn (world axes).
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr bool any(RigidbodyConstraints c) {
    return unsigned(c) != 0;
}

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    // --- Mass properties ---
    float mass() const { return mass_; }
    void setMass(float kilograms);
    // The centre of mass in the object's local space (scaled like Transform::transformPoint). Until set,
    // it is the volume-weighted centre of the body's solid colliders.
    glm::vec3 centerOfMass() const;
    void setCenterOfMass(const glm::vec3& local);
    glm::vec3 worldCenterOfMass() const;
    // Principal moments about the centre of mass (kg*m^2, body axes). Until set, derived from the solid
    // colliders and the mass.
    glm::vec3 inertiaTensor() const;
    void setInertiaTensor(const glm::vec3& moments);

    // --- Damping and gravity ---
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    void setUseGravity(bool use);

    // --- Kinematic bodies follow their transform and push dynamic ones; forces do not move them ---
    void setIsKinematic(bool kinematic);

    // --- Motion (world space; see the note at the top about callbacks) ---
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);

    // --- Forces; continuous modes act during the next physics step and are then cleared ---
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A force in the body's local axes.
    void addRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: a force through the centre of mass plus the torque about it.
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);

    // --- Constraints ---
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints constraints);

    // Bodies never sleep.
    bool isSleeping() const { return false; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;

    btRigidBody* live() const;
    void applyConstraintFactors();

    // Settings, kept while no Bullet body exists (object inactive, no physics world).
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool customCenterOfMass_ = false;
    bool customInertia_ = false;
    glm::vec3 centerOfMass_{0.0f};
    glm::vec3 inertia_{1.0f};
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};

    PhysicsWorld* physics_ = nullptr;
    PhysicsBody* body_ = nullptr;  // owned by the physics world
};
