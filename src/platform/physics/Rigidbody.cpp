/*
 * Bridges a game object's component to its Bullet body. The physics world registers the component
 * on enable, and settings such as mass and constraints are kept in fields so that they outlast the
 * Bullet body. Changes to mass properties or the kinematic flag are stored first and then
 * announced through bodyChanged(), while gravity, constraints, velocities and forces go straight
 * to the live body. Forces need that body and are dropped without one. Velocity reads switch to
 * the pre-step values while contacts are being dispatched.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"

Rigidbody::Rigidbody() = default;

// Unregisters only while a body record is still attached, so the world keeps no pointer to a dead
// component.
Rigidbody::~Rigidbody() {
    if (physics_ && body_) physics_->removeBody(this);
}

btRigidBody* Rigidbody::live() const {
    return body_ ? body_->body.get() : nullptr;
}

void Rigidbody::onEnable() {
    // Looked up once and cached. With no physics system in the world the pointer stays null, and
    // setters then only update the stored fields.
    if (!physics_) physics_ = gameObject()->world().system<PhysicsWorld>();
    if (physics_) physics_->addBody(this);
}

void Rigidbody::onDisable() {
    if (physics_) physics_->removeBody(this);
}

void Rigidbody::onDestroy() {
    if (physics_) physics_->removeBody(this);
}

// --- Mass properties ---

void Rigidbody::setMass(float kilograms) {
    // The floor keeps the mass above zero, since Bullet treats zero mass as a static body.
    mass_ = std::max(kilograms, 1e-7f);
    if (physics_) physics_->bodyChanged(this);
}

glm::vec3 Rigidbody::centerOfMass() const {
    if (customCenterOfMass_ || !body_) return centerOfMass_;
    const glm::vec3 s = body_->bodyScale;
    // The record holds the centre with the body's scale applied, so dividing gives local units:
    // 1.0 at scale 2 returns 0.5. An axis with zero scale returns 0 instead of dividing by zero.
    return glm::vec3(s.x != 0 ? body_->centerOfMass.x / s.x : 0.0f,
                     s.y != 0 ? body_->centerOfMass.y / s.y : 0.0f,
                     s.z != 0 ? body_->centerOfMass.z / s.z : 0.0f);
}

void Rigidbody::setCenterOfMass(const glm::vec3& local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    if (physics_) physics_->bodyChanged(this);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // Bullet places a body's origin at its centre of mass, so no offset is needed here.
    if (btRigidBody* b = live()) return toGlm(b->getCenterOfMassPosition());
    return transform()->transformPoint(centerOfMass_);
}

glm::vec3 Rigidbody::inertiaTensor() const {
    return inertia_;
}

void Rigidbody::setInertiaTensor(const glm::vec3& moments) {
    inertia_ = glm::max(moments, glm::vec3(1e-6f));
    customInertia_ = true;
    if (physics_) physics_->bodyChanged(this);
}

// --- Damping, gravity, kinematic ---

void Rigidbody::setDrag(float perSecond) {
    // Clamped because a negative drag would speed the body up: -10 with a 0.02 s step gives a
    // factor of 1 / 0.8 = 1.25.
    drag_ = std::max(perSecond, 0.0f);
}
void Rigidbody::setAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    if (btRigidBody* b = live()) {
        if (use) {
            b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(toBt(physics_->gravityVector()));
        } else {
            // The flag stops Bullet from giving the body the world's gravity again; the zero
            // vector clears what it already has.
            b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(btVector3(0, 0, 0));
        }
    }
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (btRigidBody* b = live()) {
        if (kinematic) {
            // Motion from the dynamic phase must not linger once the transform drives the body.
            b->setLinearVelocity(btVector3(0, 0, 0));
            b->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    if (physics_) physics_->bodyChanged(this);
}

// --- Motion ---

glm::vec3 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    if (body_->hasPreStep && physics_->dispatchingContacts()) return body_->preStepVelocity;
    return toGlm(body_->body->getLinearVelocity());
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (btRigidBody* b = live()) {
        // Frozen axes have factor 0, so (3, 2, 0) with Y frozen becomes (3, 0, 0).
        const glm::vec3 masked = v * toGlm(b->getLinearFactor());
        b->setLinearVelocity(toBt(masked));
        // Keeps velocity() in step with this call for the rest of the callback, where it may read
        // the pre-step copy.
        if (physics_->dispatchingContacts()) body_->preStepVelocity = masked;
    } else {
        velocity_ = v;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (!body_) return angularVelocity_;
    if (body_->hasPreStep && physics_->dispatchingContacts()) return body_->preStepAngularVelocity;
    return toGlm(body_->body->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* b = live()) {
        const glm::vec3 masked = w * toGlm(b->getAngularFactor());
        b->setAngularVelocity(toBt(masked));
        if (physics_->dispatchingContacts()) body_->preStepAngularVelocity = masked;
    } else {
        angularVelocity_ = w;
    }
}

// --- Forces ---

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = live();
    if (!b || kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(toBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division: at 2 kg, an acceleration of 3 becomes
            // 6 N.
            b->applyCentralForce(toBt(force * mass_));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(toBt(force));
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(toBt(force * mass_));
            break;
    }
}

void Rigidbody::addRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Only the rotation is applied, so the object's scale does not change the force.
    addForce(transform()->rotation() * force, mode);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = live();
    if (!b || kinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(toBt(torque));
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Mass-free modes turn the angular acceleration (or change) into a torque (or impulse).
            const btVector3 scaled = b->getInvInertiaTensorWorld().inverse() * toBt(torque);
            if (mode == ForceMode::Acceleration)
                b->applyTorque(scaled);
            else
                b->applyTorqueImpulse(scaled);
            break;
        }
    }
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = live();
    if (!b || kinematic_) return;
    // The lever arm in world axes. With the point 2 m along X, a force of 10 N along Y adds a
    // torque of 20 N*m about Z.
    const btVector3 rel = toBt(worldPoint) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(toBt(force), rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(toBt(force * mass_), rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(toBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(toBt(force * mass_), rel);
            break;
    }
}

// --- Constraints ---

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    applyConstraintFactors();
}

void Rigidbody::applyConstraintFactors() {
    btRigidBody* b = live();
    if (!b) return;
    auto on = [this](RigidbodyConstraints c) { return any(constraints_ & c) ? 0.0f : 1.0f; };
    const btVector3 linear(on(RigidbodyConstraints::FreezePositionX),
                           on(RigidbodyConstraints::FreezePositionY),
                           on(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(on(RigidbodyConstraints::FreezeRotationX),
                            on(RigidbodyConstraints::FreezeRotationY),
                            on(RigidbodyConstraints::FreezeRotationZ));
    // The factors limit later forces and impulses but leave present velocity alone, hence the
    // scaling below.
    b->setLinearFactor(linear);
    b->setAngularFactor(angular);
    // A frozen axis stops at once.
    b->setLinearVelocity(b->getLinearVelocity() * linear);
    b->setAngularVelocity(b->getAngularVelocity() * angular);
}
