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
        wheelHits.assign(n, RaycastHit{});
        wheelGrounded.assign(n, 0);

        // Rays first, so every wheel knows how many share the load.
        int grounded = 0;
        for (size_t i = 0; i < n; ++i) {
            auto* w = static_cast<WheelCollider*>(pb->wheels[i]->collider);
            if (!w->isActiveAndEnabled()) continue;
            const Transform* t = w->transform();
            const glm::vec3 origin = t->transformPoint(w->center_);
            const float length = w->suspensionDistance_ + w->radius_;
            if (castRay(dynamics, origin, -t->up(), length, ~0u, false, pb, wheelHits[i])) {
                wheelGrounded[i] = 1;
                ++grounded;
            }
        }
        const float share = float(std::max(grounded, 1));
        const btVector3 com = body->getCenterOfMassPosition();

        for (size_t i = 0; i < n; ++i) {
            auto* w = static_cast<WheelCollider*>(pb->wheels[i]->collider);
            const Transform* t = w->transform();
            const float radius = std::max(w->radius_, 0.01f);
            if (!wheelGrounded[i]) {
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
            const RaycastHit& h = wheelHits[i];
            const glm::vec3 up = t->up();
            const float travel = std::max(w->suspensionDistance_, 0.0f);
            const float length = travel + radius;

            // Suspension: spring about the target point and damper; it pushes, never pulls. The damper
            // works on the strut's closing speed now (not on the compression's change over the last
            // step, which lags a step behind and sets a stiff damper ringing).
            const float bottomedBy = std::max(0.0f, radius - h.distance);
            const float x = std::clamp(length - h.distance, 0.0f, travel);
            const btVector3 rel = toBt(h.point) - com;
            const btVector3 pointVelocity = body->getVelocityInLocalPoint(rel);
            const float xSpeed = -pointVelocity.dot(toBt(up));
            float load = std::max(0.0f, w->spring_.spring * (x - w->spring_.targetPosition * travel) +
                                            w->spring_.damper * xSpeed);
            // The ground carries the load along its normal: a strut that leans with the body must not
            // push it along a level ground (a free-rolling body would creep towards its low end).
            const glm::vec3 n = h.normal;
            const btVector3 nBt = toBt(n);
            // At full compression the stop takes what the spring cannot: it cancels the approach speed and
            // lifts the wheel back out of the ground.
            if (x >= travel) {
                const float approach = std::max(0.0f, -pointVelocity.dot(nBt));
                const float m = effectiveMass(body, rel, nBt);
                load += (approach / dt + 0.2f * bottomedBy / (dt * dt)) * m / share;
            }

            // Tyre axes on the ground, steering included.
            const glm::quat steer = t->rotation() * math::angleAxis(w->steerAngle_, math::kUp);
            glm::vec3 forward = steer * math::kForward;
            forward = math::normalized(forward - n * glm::dot(forward, n));
            if (math::isZero(forward)) forward = math::normalized(glm::cross(steer * math::kRight, n));
            const glm::vec3 side = glm::cross(n, forward);
            const btVector3 fwdBt = toBt(forward), sideBt = toBt(side);
            const float vLong = pointVelocity.dot(fwdBt);
            const float vLat = pointVelocity.dot(sideBt);

            // Rolling: motor and brake, within the forward grip. The brake never pushes the contact past
            // standstill, so a braked body comes to rest and stays there.
            const float mLong = effectiveMass(body, rel, fwdBt);
            const float drive = w->motorTorque_ / radius;
            const float after = vLong + (mLong > 0.0f ? drive * dt / mLong : 0.0f);
            float brake = 0.0f;
            if (w->brakeTorque_ > 0.0f)
                brake = -signOf(after) *
                        std::min(w->brakeTorque_ / radius, std::fabs(after) * mLong / (dt * share));
            const WheelFrictionCurve& ff = w->forwardFriction_;
            const float grip = std::max(0.0f, ff.extremumValue * ff.stiffness) * load;
            const float rolling = std::clamp(drive + brake, -grip, grip);

            // Side grip by the sideways curve, never more than stops the side slide in this step.
            const float mLat = effectiveMass(body, rel, sideBt);
            const float sideGrip = w->sidewaysFriction_.evaluate(vLat) * load;
            const float lateral = -signOf(vLat) * std::min(sideGrip, std::fabs(vLat) * mLat / (dt * share));

            const glm::vec3 force = n * load + forward * rolling + side * lateral;
            body->applyForce(toBt(force), rel);

            const bool locked = w->brakeTorque_ > 0.0f && grip > 0.0f &&
                                std::fabs(rolling) >= grip * 0.999f && std::fabs(brake) > std::fabs(drive);
            w->spin_ = locked ? 0.0f : vLong / radius;
            w->rpm_ = w->spin_ * 60.0f / kTwoPi;
            w->spinAngle_ = std::fmod(w->spinAngle_ + w->spin_ * dt, kTwoPi);
            w->grounded_ = true;
            w->compression_ = x;
            w->lastCompression_ = x;
            w->hit_.point = h.point;
            w->hit_.normal = n;
            w->hit_.forwardDir = forward;
            w->hit_.sidewaysDir = side;
            w->hit_.force = load;
            w->hit_.forwardSlip = vLong - w->spin_ * radius;
            w->hit_.sidewaysSlip = vLat;
            w->hit_.collider = h.collider;
        }
    }
}
