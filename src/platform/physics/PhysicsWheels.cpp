// The wheel stage: ray-cast wheels push their bodies before Bullet steps.
#include <algorithm>
#include <cmath>

#include "platform/MathUtil.h"
#include "platform/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

// Mass the body opposes to a push along `dir` at `rel` (from the centre of mass), kg.
float effectiveMass(const btRigidBody* body, const btVector3& rel, const btVector3& dir) {
    const btVector3 rxd = rel.cross(dir);
    const float inv = body->getInvMass() + rxd.dot(body->getInvInertiaTensorWorld() * rxd);
    return inv > 0.0f ? 1.0f / inv : 0.0f;
}

float signOf(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

constexpr float kTwoPi = 6.28318531f;

}  // namespace

void PhysicsWorld::Impl::stepWheels(float dt) {
    for (auto& b : bodies) {
        PhysicsBody* pb = b.get();
        if (pb->wheels.empty() || pb->rigidbody->kinematic_ || !pb->inWorld) continue;
        btRigidBody* body = pb->body.get();
        const size_t n = pb->wheels.size();
        wheelContacts.assign(n, WheelContact{});
        const btVector3 com = body->getCenterOfMassPosition();

        // 1. Rays and suspension loads.
        for (size_t i = 0; i < n; ++i) {
            auto* w = static_cast<WheelCollider*>(pb->wheels[i]->collider);
            WheelContact& c = wheelContacts[i];
            if (!w->isActiveAndEnabled()) continue;
            const Transform* t = w->transform();
            const glm::vec3 up = t->up();
            const float radius = std::max(w->radius_, 0.01f);
            const float travel = std::max(w->suspensionDistance_, 0.0f);
            const float length = travel + radius;
            // The ray starts a radius above the wheel's mount, so a wheel pressed far beyond its stop by a
            // hard landing still finds the ground it is in; distances count from the mount.
            const glm::vec3 mount = t->transformPoint(w->center_);
            if (!castRay(dynamics, mount + up * radius, -up, length + radius, ~0u, false, pb, c.hit))
                continue;
            c.hit.distance -= radius;
            c.grounded = true;
            // Spring about the target point and damper; the suspension pushes, never pulls. The damper
            // works on the strut's closing speed now (the compression's change over the last step lags
            // a step behind and sets a stiff damper ringing).
            c.compression = std::clamp(length - c.hit.distance, 0.0f, travel);
            c.rel = toBt(c.hit.point) - com;
            const float closing = -body->getVelocityInLocalPoint(c.rel).dot(toBt(up));
            c.load = std::max(0.0f, w->spring_.spring * (c.compression - w->spring_.targetPosition * travel) +
                                        w->spring_.damper * closing);
            c.bottomedBy = std::max(0.0f, radius - c.hit.distance);
            c.bottomed = c.hit.distance <= radius;
        }

        // 2. Bump stops: a wheel at full compression must not sink further. All of them are solved
        // together, as contacts are, so a hard landing on the stops neither bounces nor throws the body
        // nose up; what the impulses take is added to the wheels' loads. This also predicts the body's
        // velocity at the end of the step, which the tyres work against.
        solveBumpStops(pb, dt);

        // 3. Tyre frames and limits.
        for (size_t i = 0; i < n; ++i) {
            WheelContact& c = wheelContacts[i];
            if (!c.grounded) continue;
            auto* w = static_cast<WheelCollider*>(pb->wheels[i]->collider);
            const float radius = std::max(w->radius_, 0.01f);
            // The ground carries the load along its normal: a strut that leans with the body must not
            // push it along a level ground (a free-rolling body would creep towards its low end).
            const glm::vec3 nrm = c.hit.normal;
            const glm::quat steer = w->transform()->rotation() * math::angleAxis(w->steerAngle_, math::kUp);
            glm::vec3 forward = steer * math::kForward;
            forward = math::normalized(forward - nrm * glm::dot(forward, nrm));
            if (math::isZero(forward)) forward = math::normalized(glm::cross(steer * math::kRight, nrm));
            c.forward = forward;
            c.side = glm::cross(nrm, forward);
            const btVector3 pointVelocity = body->getVelocityInLocalPoint(c.rel);
            c.vLong = pointVelocity.dot(toBt(c.forward));
            c.vLat = pointVelocity.dot(toBt(c.side));
            // Forward: the motor pushes within the grip; the brake holds the contact still with at most
            // its torque, and the two together stay within the grip. A stiffness of 0 passes nothing.
            const WheelFrictionCurve& ff = w->forwardFriction_;
            c.grip = std::max(0.0f, ff.extremumValue * ff.stiffness) * c.load;
            c.drive = std::clamp(w->motorTorque_ / radius, -c.grip, c.grip);
            const float brake = std::min(w->brakeTorque_ / radius, c.grip);
            c.brakeLow = std::max(-brake, -c.grip - c.drive) * dt;
            c.brakeHigh = std::min(brake, c.grip - c.drive) * dt;
            // Sideways: the curve at the present slip; below its extremum slip the tyre grips up to the
            // extremum, like static friction, so a standing body does not slide down a side slope.
            const WheelFrictionCurve& sf = w->sidewaysFriction_;
            float sideFactor = sf.evaluate(c.vLat);
            if (std::fabs(c.vLat) <= sf.extremumSlip)
                sideFactor = std::max(sideFactor, sf.evaluate(sf.extremumSlip));
            c.sideMax = sideFactor * c.load * dt;
        }

        // 4. Tyre impulses, solved together against the predicted velocity: a brake holds on a slope, a
        // standing tyre does not slide, and no tyre pushes its contact past standstill.
        solveTyres(pb, dt);

        // 5. Forces on the body and the wheels' state.
        for (size_t i = 0; i < n; ++i) {
            auto* w = static_cast<WheelCollider*>(pb->wheels[i]->collider);
            const WheelContact& c = wheelContacts[i];
            const float radius = std::max(w->radius_, 0.01f);
            if (!c.grounded) {
                // In the air the wheel spins by its motor and brake alone.
                w->grounded_ = false;
                w->compression_ = 0.0f;
                w->lastCompression_ = -1.0f;
                w->hit_ = WheelHit{};
                const float inertia = std::max(0.5f * w->mass_ * radius * radius, 1e-4f);
                w->spin_ += w->motorTorque_ / inertia * dt;
                const float brakeDelta = w->brakeTorque_ / inertia * dt;
                w->spin_ =
                    std::fabs(w->spin_) <= brakeDelta ? 0.0f : w->spin_ - signOf(w->spin_) * brakeDelta;
                w->spin_ *= 1.0f / (1.0f + w->dampingRate_ * dt);
                w->rpm_ = w->spin_ * 60.0f / kTwoPi;
                w->spinAngle_ = std::fmod(w->spinAngle_ + w->spin_ * dt, kTwoPi);
                continue;
            }
            const float rolling = c.drive + c.brakeImpulse / dt;
            const float lateral = c.sideImpulse / dt;
            const glm::vec3 force = c.hit.normal * c.load + c.forward * rolling + c.side * lateral;
            body->applyForce(toBt(force), c.rel);

            // A brake that holds at its limit while the contact still slides has locked the wheel.
            const bool locked = w->brakeTorque_ > 0.0f && c.grip > 0.0f &&
                                std::fabs(rolling) >= c.grip * 0.999f && std::fabs(c.brakeImpulse) > 0.0f;
            w->spin_ = locked ? 0.0f : c.vLong / radius;
            w->rpm_ = w->spin_ * 60.0f / kTwoPi;
            w->spinAngle_ = std::fmod(w->spinAngle_ + w->spin_ * dt, kTwoPi);
            w->grounded_ = true;
            w->compression_ = c.compression;
            w->lastCompression_ = c.compression;
            w->hit_.point = c.hit.point;
            w->hit_.normal = c.hit.normal;
            w->hit_.forwardDir = c.forward;
            w->hit_.sidewaysDir = c.side;
            w->hit_.force = c.load;
            w->hit_.forwardSlip = c.vLong - w->spin_ * radius;
            w->hit_.sidewaysSlip = c.vLat;
            w->hit_.collider = c.hit.collider;
        }
    }
}

void PhysicsWorld::Impl::solveTyres(PhysicsBody* pb, float dt) {
    btRigidBody* body = pb->body.get();
    if (body->getInvMass() <= 0.0f) return;
    const btVector3 linearFactor = body->getLinearFactor(), angularFactor = body->getAngularFactor();
    const btMatrix3x3& invInertia = body->getInvInertiaTensorWorld();
    btVector3 v = predictedLinear, w = predictedAngular;
    auto push = [&](const btVector3& impulse, const btVector3& rel) {
        v += impulse * linearFactor * body->getInvMass();
        w += invInertia * (rel.cross(impulse) * angularFactor);
    };
    // The motors' pushes are plain forces.
    for (WheelContact& c : wheelContacts)
        if (c.grounded && c.drive != 0.0f) push(toBt(c.forward) * (c.drive * dt), c.rel);

    // Sequential impulses with clamped accumulation, forward and sideways rows of every wheel.
    constexpr int kIterations = 8;
    for (int it = 0; it < kIterations; ++it) {
        for (WheelContact& c : wheelContacts) {
            if (!c.grounded) continue;
            for (int row = 0; row < 2; ++row) {
                const btVector3 dir = toBt(row == 0 ? c.forward : c.side);
                float& accumulated = row == 0 ? c.brakeImpulse : c.sideImpulse;
                const float low = row == 0 ? c.brakeLow : -c.sideMax;
                const float high = row == 0 ? c.brakeHigh : c.sideMax;
                if (high <= low) continue;
                const float m = effectiveMass(body, c.rel, dir);
                if (m <= 0.0f) continue;
                const float speed = (v + w.cross(c.rel)).dot(dir);
                const float previous = accumulated;
                accumulated = std::clamp(previous - speed * m, low, high);
                push(dir * (accumulated - previous), c.rel);
            }
        }
    }
}

void PhysicsWorld::Impl::solveBumpStops(PhysicsBody* pb, float dt) {
    btRigidBody* body = pb->body.get();
    predictedLinear = body->getLinearVelocity();
    predictedAngular = body->getAngularVelocity();
    if (body->getInvMass() <= 0.0f) return;

    // The velocity the body would have after this step from the forces known now: those game code added,
    // gravity (Bullet adds it inside the step) and the suspension loads. The tyres work against it, so
    // a brake holds on a slope and a standing tyre does not slide.
    const btVector3 linearFactor = body->getLinearFactor(), angularFactor = body->getAngularFactor();
    const btMatrix3x3& invInertia = body->getInvInertiaTensorWorld();
    btVector3 force = body->getTotalForce(), torque = body->getTotalTorque();
    if (!(body->getFlags() & BT_DISABLE_WORLD_GRAVITY)) force += body->getGravity() / body->getInvMass();
    for (const WheelContact& c : wheelContacts) {
        if (!c.grounded) continue;
        const btVector3 f = toBt(c.hit.normal) * c.load;
        force += f;
        torque += c.rel.cross(f);
    }
    btVector3 v = body->getLinearVelocity() + force * linearFactor * (body->getInvMass() * dt);
    btVector3 w = body->getAngularVelocity() + invInertia * (torque * angularFactor) * dt;

    // Sequential impulses with clamped accumulation: each stop only pushes. The push-out speed that
    // lifts a wheel pressed beyond its stop back onto it is kept small, so it never launches the body.
    bool anyBottomed = false;
    for (const WheelContact& c : wheelContacts) anyBottomed = anyBottomed || (c.grounded && c.bottomed);
    const int kIterations = anyBottomed ? 8 : 0;
    constexpr float kPushOutRate = 0.2f;  // of the depth, per step
    constexpr float kMaxPushOut = 0.1f;   // m/s
    std::vector<float>& impulses = bumpImpulses;
    impulses.assign(wheelContacts.size(), 0.0f);
    for (int it = 0; it < kIterations; ++it) {
        for (size_t i = 0; i < wheelContacts.size(); ++i) {
            const WheelContact& c = wheelContacts[i];
            if (!c.grounded || !c.bottomed) continue;
            const btVector3 nrm = toBt(c.hit.normal);
            const float m = effectiveMass(body, c.rel, nrm);
            if (m <= 0.0f) continue;
            const float target = std::min(kPushOutRate * c.bottomedBy / dt, kMaxPushOut);
            const float vn = (v + w.cross(c.rel)).dot(nrm);
            const float previous = impulses[i];
            impulses[i] = std::max(0.0f, previous + (target - vn) * m);
            const btVector3 p = nrm * (impulses[i] - previous);
            v += p * linearFactor * body->getInvMass();
            w += invInertia * (c.rel.cross(p) * angularFactor);
        }
    }
    for (size_t i = 0; i < wheelContacts.size(); ++i) wheelContacts[i].load += impulses[i] / dt;
    predictedLinear = v;
    predictedAngular = w;
}
