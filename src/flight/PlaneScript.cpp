#include "flight/PlaneScript.h"

#include <algorithm>
#include <cmath>

#include "flight/AircraftState.h"
#include "flight/FlightEvents.h"
#include "flight/InputManager.h"
#include "flight/PilotPanelScript.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "progress/Registry.h"
#include "progress/UtilFunctions.h"

namespace {
constexpr float kMinForceSqr = 9.99999944e-11f;  // below it no force call is made
constexpr float kWindScale = 40.0f;              // wind vector -> newtons (and newton-metres)
constexpr float kGroundWindDivisor = 50.0f;      // on the ground the wind is 1/50 of that
constexpr float kVerticalDamping = 0.9f;         // N per kg per m/s along the up axis
constexpr float kSideDamping = 0.7f;             // N per kg per m/s along the right axis
constexpr float kBackDragFactor = -0.2f;         // times coefficient times forward speed squared
constexpr float kMinThrottle = 0.07f;            // throttle below it reads as 0
constexpr float kGroundThrustThrottle = 0.3f;    // on the ground, below it only the wheels drive
constexpr float kWaterCrashSpeed = 20.0f;        // m/s; faster into the sea is a crash with an effect
constexpr float kGroundedBand = 0.5f;            // metres from the last grounding height
constexpr float kEndDelay = 0.2f;                // seconds from a crash to the freeze and the report
}  // namespace

PlaneScript::PlaneScript() {
    exposeMethod("afterDestroy", &PlaneScript::afterDestroy);
}

// ---------------------------------------------------------------------------------------------------
// Creation

void PlaneScript::awake() {
    wingTrails = false;

    thisTransform = transform();
    thisRigidbody = gameObject()->getComponent<Rigidbody>();
    if (thisRigidbody && centerOfMass) thisRigidbody->setCenterOfMass(centerOfMass->localPosition());

    isGrounded = true;
    lastGroundedHeight = thisTransform->position().y;

    wheels.rotationWheelCollider =
        wheels.rotationWheel ? wheels.rotationWheel->getComponentInChildren<WheelCollider>() : nullptr;
    wheels.wheelColliders = gameObject()->getComponentsInChildren<WheelCollider>();
    for (WheelCollider* wheel : wheels.wheelColliders) {
        wheel->setSteerAngle(0.0f);
        wheel->setSuspensionDistance(0.1f);
    }

    deathReason = DeathReason::UNKOWN;
    isDamaged = false;

    damagedLayer_ = Layers::id("PlayerDamaged");
    runwayLayer_ = Layers::id("Runway");
    detectorLayer_ = Layers::id("PlayerDetector");

    if (!thisRigidbody) {
        Log::warn("aircraft '{}' has no rigid body; its flight model stays idle", gameObject()->name());
        isDamaged = true;  // nothing to fly; never touch a missing body
        return;
    }
    sensors = std::make_unique<Sensors>(thisTransform, thisRigidbody);
    logZeroRecords();
    publishState();
}

std::vector<std::string> PlaneScript::zeroRecords(const Wheels& w, const Controls& c, const DragSettings& d) {
    std::vector<std::string> names;
    if (w.rotationWheel == nullptr && w.wheelRoationMaxAngle == 0.0f && w.rotationWheelCollider == nullptr &&
        w.wheelColliders.empty() && !w.hasLandingGear)
        names.emplace_back("Wheels");
    if (c.rudderSensitivity == 0.0f && c.rollSensitivity == 0.0f && c.pitchSensitivity == 0.0f &&
        c.rollToRudderConvention == 0.0f)
        names.emplace_back("Controls");
    if (d.baseDragMultiplier == 0.0f && d.groundDragMultiplier == 0.0f &&
        d.landingGearDragMultiplier == 0.0f && d.flapsDragMultiplier == 0.0f)
        names.emplace_back("DragSettings");
    return names;
}

int PlaneScript::logZeroRecords() const {
    const std::string& name = gameObject() ? gameObject()->name() : std::string();
    const std::vector<std::string> zero = zeroRecords(wheels, controls, dragSettings);
    for (const std::string& record : zero)
        Log::warn("aircraft '{}': PlaneScript record {} is all zero", name, record);
    return int(zero.size());
}

// ---------------------------------------------------------------------------------------------------
// Frame update

void PlaneScript::update() {
    if (isDamaged) return;

    updateGrounded();
    if (!wheels.hasLandingGear) InputManager::landingGear = true;

    rollInput = InputManager::roll;
    pitchInput = InputManager::pitch;
    rudderInput = InputManager::rudder;

    Registry::vehicleCurrentPosition = thisTransform->position();
    Registry::cameraRotation = thisTransform->rotation();

    updateWingTrails();
    updateLandingGearSteering();

    PilotPanelScript::altimeterValue = thisTransform->position().y;
    PilotPanelScript::speedometerValue = sensors->worldVelocity();
    publishState();
}

void PlaneScript::publishState() {
    AircraftState& state = AircraftState::current();
    state.present = true;
    state.position = thisTransform->position();
    state.rotation = thisTransform->rotation();
    state.velocity = thisRigidbody ? thisRigidbody->velocity() : glm::vec3(0.0f);
    state.altitude = state.position.y;
    state.grounded = isGrounded;
    state.damaged = isDamaged;
    state.speedometerValue = sensors ? sensors->worldVelocity() : 0.0f;
}

void PlaneScript::postEvent(FlightEvent::Kind kind, float speed, bool onRunway) {
    FlightEvent event;
    event.kind = kind;
    event.reason = deathReason;
    event.position = thisTransform->position();
    event.speed = speed;
    event.onRunway = onRunway;
    FlightEvents::post(event);
}

void PlaneScript::updateWingTrails() {
    wingTrails = (std::fabs(rollInput) > 0.5f || std::fabs(pitchInput) > 0.5f) &&
                 thisTransform->position().y > 150.0f && sensors->worldVelocity() > 35.0f;
}

// ---------------------------------------------------------------------------------------------------
// Physics step

void PlaneScript::fixedUpdate() {
    if (isDamaged) return;

    // 1. The control torque (it uses the inputs copied by the latest frame update).
    updatePlaneRotation();
    // 2. Wheel motor and brakes.
    applyWheelMotorForces();
    // 3. The summed force, in this order.
    glm::vec3 force = getThrustForce();
    force += getRelativeUpForce();
    force += getRelativeDownForce();
    force += getRelativeSideForce();
    force += getRelativeBackForce();
    // 4. Wind: the same vector is a torque (its own axis and size) and a force.
    glm::vec3 wind = windSource ? windSource->windVector() * kWindScale : glm::vec3(0.0f);
    if (isGrounded) wind = wind / kGroundWindDivisor;
    thisRigidbody->addTorque(wind);
    force += wind;
    if (glm::dot(force, force) >= kMinForceSqr) thisRigidbody->addForce(force);
}

void PlaneScript::updatePlaneRotation() {
    const float v = sensors->worldVelocity();
    float pitchFactor = 0.0f, rollFactor = 0.0f, yawFactor = 0.0f;
    if (v > 10.0f) {
        pitchFactor = (std::clamp(v, 10.0f, 50.0f) - 9.0f) * 100.0f * controls.pitchSensitivity * 10.0f;
        rollFactor = (std::clamp(v, 10.0f, 50.0f) - 8.0f) * 100.0f * controls.rollSensitivity * 10.0f;
        yawFactor = (std::clamp(v, 10.0f, 30.0f) - 10.0f) * 100.0f * controls.rudderSensitivity * 10.0f;
    }

    const glm::vec3 up = thisTransform->up();
    const glm::vec3 fwd = thisTransform->forward();
    const glm::vec3 right = thisTransform->right();

    glm::vec3 torque(0.0f);
    if (v >= 15.0f) {
        torque = yawFactor * rudderInput * up + rollFactor * rollInput * fwd +
                 yawFactor * controls.rollToRudderConvention * sensors->rollOrientation() * up +
                 pitchFactor * pitchInput * right;
    }

    // Nose-down assist: a slow aircraft with little throttle lowers its nose, harder the slower it is.
    const float h = sensors->horizontalVelocity();
    const float fullLift = liftSettings.velocityRangeForLift.y;
    if (!isGrounded && sensors->pitchOrientation() > -0.4f && h > 1.0f && h < 2.0f * fullLift &&
        InputManager::forward < 0.35f) {
        Log::info("nose downing based on slow engines");
        torque += right * (2.0f * fullLift / (h + 1.0f)) * pitchFactor * 0.1f;
    }

    lastControlTorque_ = torque;
    thisRigidbody->addTorque(torque);
}

glm::vec3 PlaneScript::getThrustForce() {
    if (InputManager::forward < kMinThrottle) InputManager::forward = 0.0f;
    // On the ground a low throttle drives only the wheels; the smoothed thrust waits where it is.
    if (isGrounded && InputManager::forward < kGroundThrustThrottle) return glm::vec3(0.0f);

    const float y = thisTransform->position().y;
    const float v = sensors->worldVelocity();
    const float heightFactor = y <= maxHeight ? 1.0f : std::pow(maxHeight / y, 3.0f);
    float speedFactor = v <= speedSettings.maxVelocity ? 1.0f : std::pow(speedSettings.maxVelocity / v, 3.0f);
    // Take-off ramp: from standstill the thrust target grows with the speed.
    const float ramp = 0.5f * liftSettings.velocityRangeForLift.x;
    if (v + 1.0f < ramp) speedFactor = (v + 1.0f) / ramp;

    const float target = InputManager::forward * float(maxThrust) * speedFactor * heightFactor * 1000.0f;
    thrust.setValue(target);
    return thisTransform->forward() * thrust.value();
}

glm::vec3 PlaneScript::getRelativeUpForce() {
    const float m = thisRigidbody->mass();
    const glm::vec3 up = thisTransform->up();

    glm::vec3 lift(0.0f);
    const float f = sensors->relativeForwardVelocity();
    const glm::vec2 range = liftSettings.velocityRangeForLift;
    if (f > range.x) {
        // Halfway between the aircraft's up and the world's up.
        const glm::vec3 sum = up + math::kUp;
        const float sumLength = glm::length(sum);
        const glm::vec3 direction = sumLength > 0.00001f ? sum / sumLength : glm::vec3(0.0f);
        const float t = std::clamp((f - range.x) / (range.y - range.x), 0.0f, 1.0f);
        const float weight = m * glm::length(PhysicsWorld::gravity());
        float parameter = liftSettings.velocityLiftParameter;
        if (InputManager::flaps == -1.0f) parameter += liftSettings.flapsLiftParameter;
        // A step from 0.55 to just over 1.05 at half throttle.
        const float throttle = InputManager::forward;
        const float k = throttle <= 0.5f ? 0.1f * throttle + 0.5f : 0.1f * throttle + 1.0f;
        lift = direction * t * weight * parameter * k;
    }

    glm::vec3 sinkDamping(0.0f);
    const float u = sensors->relativeUpVelocity();
    if (u < 0.0f) sinkDamping = up * (std::fabs(u) * m * kVerticalDamping);
    return lift + sinkDamping;
}

glm::vec3 PlaneScript::getRelativeDownForce() {
    const float u = sensors->relativeUpVelocity();
    if (u > 0.0f) return -thisTransform->up() * (std::fabs(u) * thisRigidbody->mass() * kVerticalDamping);
    return glm::vec3(0.0f);
}

glm::vec3 PlaneScript::getRelativeSideForce() {
    const float s = sensors->relativeSideVelocity();
    glm::vec3 drag = -thisTransform->right() * (s * thisRigidbody->mass() * kSideDamping);
    if (InputManager::landingGear) drag *= dragSettings.landingGearDragMultiplier;
    if (isGrounded) drag *= dragSettings.groundDragMultiplier;
    return drag;
}

glm::vec3 PlaneScript::getRelativeBackForce() {
    const float f = sensors->relativeForwardVelocity();
    // Standing or moving backward: no drag, and the smoothed coefficient keeps its value.
    if (f <= 0.0f) return glm::vec3(0.0f);

    float c = dragSettings.baseDragMultiplier * thisRigidbody->mass();
    if (InputManager::landingGear) c *= dragSettings.landingGearDragMultiplier;
    if (InputManager::flaps == -1.0f) c *= dragSettings.flapsDragMultiplier;
    if (isGrounded) c *= dragSettings.groundDragMultiplier;
    relativeBackDrag.setValue(c);
    return thisTransform->forward() * relativeBackDrag.value() * (f * f) * kBackDragFactor;
}

// ---------------------------------------------------------------------------------------------------
// Ground handling

void PlaneScript::setIsGrounded() {
    isGrounded = true;
    lastGroundedHeight = thisTransform->position().y;
    AircraftState::current().grounded = true;
}

void PlaneScript::updateGrounded() {
    if (std::fabs(thisTransform->position().y - lastGroundedHeight) > kGroundedBand) isGrounded = false;
    for (WheelCollider* wheel : wheels.wheelColliders)
        if (wheel->isGrounded()) setIsGrounded();
}

void PlaneScript::applyWheelMotorForces() {
    if (wheels.wheelColliders.empty()) return;  // an aircraft without wheels skips the wheel step
    const float v = sensors->worldVelocity();
    const float m = thisRigidbody->mass();

    bool driven = false;
    if (isGrounded && v < liftSettings.velocityRangeForLift.x) {
        if (InputManager::reverse == 1.0f) {
            updateWheels(-wheelTorqueThrust * m, 0.0f, 1.0f);
            driven = true;
        } else if (InputManager::forward > kMinThrottle) {
            updateWheels(wheelTorqueThrust * m * InputManager::forward, 0.0f, 1.0f);
            driven = true;
        }
    }
    // No motor: the wheels roll freely. A brake torque set earlier stays until a motor call replaces it.
    if (!driven && wheels.wheelColliders.front()->motorTorque() != 0.0f) updateWheels(0.0f, 0.0f, 0.0f);

    if (InputManager::groundBrake) updateWheels(0.0f, brakeForce * m, 1.0f);
}

void PlaneScript::updateWheels(float motorTorque, float brakeTorque, float forwardStiffness) {
    for (WheelCollider* wheel : wheels.wheelColliders) {
        WheelFrictionCurve curve = wheel->forwardFriction();
        curve.stiffness = forwardStiffness;
        wheel->setForwardFriction(curve);
        wheel->setBrakeTorque(brakeTorque * 0.35f);
        wheel->setMotorTorque(motorTorque);
    }
}

void PlaneScript::updateLandingGearSteering() {
    // Without a nose wheel there is nothing to steer.
    if (!wheels.rotationWheel && !wheels.rotationWheelCollider) return;
    if (!InputManager::landingGear) return;
    const float v = sensors->worldVelocity();
    if (v < 30.0f && rudderInput != 0.0f) {
        // Full angle up to 7 m/s, then shrinking as 1/v (half at 14 m/s).
        const float k = v > 7.0f ? 7.0f / v : 1.0f;
        rotateFrontWheel(k * wheels.wheelRoationMaxAngle * rudderInput);
    } else if (wheels.rotationWheelCollider && wheels.rotationWheelCollider->steerAngle() != 0.0f) {
        rotateFrontWheel(0.0f);
    }
}

void PlaneScript::rotateFrontWheel(float rotation) {
    if (wheels.rotationWheel) {
        Transform* wheel = wheels.rotationWheel->transform();
        const glm::vec3 euler = wheel->localEulerAngles();
        wheel->setLocalEulerAngles(glm::vec3(euler.x, rotation, euler.z));
    }
    if (wheels.rotationWheelCollider) wheels.rotationWheelCollider->setSteerAngle(rotation);
}

// ---------------------------------------------------------------------------------------------------
// Contacts and crashes

bool PlaneScript::onDamagedLayer() const {
    return gameObject()->layer() == damagedLayer_;
}

// Inside contact callbacks the body's velocity is the one it had before the physics step that made
// the contact (the impact speed the step's fixedUpdate saw), so the limits judge the touch-down or the
// hit itself, not the bounce the solver already applied.
void PlaneScript::onTriggerEnter(Collider* other) {
    if (!thisRigidbody || onDamagedLayer()) return;
    GameObject* otherObject = other->gameObject();
    const glm::vec3 velocity = thisRigidbody->velocity();
    const float v = glm::length(velocity);

    if (otherObject->name() == "WaterCollider") {
        postEvent(FlightEvent::Kind::Water, v);
        if (v > kWaterCrashSpeed) {
            deathReason = DeathReason::WATER_CRASH;
            doDestroy(0);
        } else {
            // A slow ditching: no effect, and the flight model keeps running until the end call.
            UtilFunctions::setLayerRecursively(gameObject(), damagedLayer_);
            deathReason = DeathReason::WATER;
            invoke("afterDestroy", kEndDelay);
        }
        return;
    }

    if (otherObject->compareTag("PlaneWheelCollider") || otherObject->compareTag("Plane")) return;

    const int layer = otherObject->layer();
    const float verticalSpeed = std::fabs(velocity.y);
    if (!isGrounded) {
        if (layer == runwayLayer_) {
            if (v > speedSettings.maxRunwaySpeed || verticalSpeed > speedSettings.maxFallVerticalSpeed) {
                Log::info("destroyed because of wheel collision with runway");
                deathReason = DeathReason::BAD_LANDING_RUNWAY;
                doDestroy(1);
            }
        } else if (layer != detectorLayer_) {
            if (v > speedSettings.maxTerrainSpeed ||
                verticalSpeed > speedSettings.maxFallVerticalSpeed * 1.5f) {
                Log::info("destroyed because of wheel collision with other object {}", verticalSpeed);
                deathReason = DeathReason::BAD_LANDING;
                doDestroy(1);
            }
        }
    }
    // An airborne aircraft that met the ground and is still whole has touched down.
    if (!isGrounded && layer != detectorLayer_ && !onDamagedLayer())
        postEvent(FlightEvent::Kind::TouchDown, v, layer == runwayLayer_);
    // Any contact but a detector grounds the aircraft, also right after a crash.
    if (layer != detectorLayer_) setIsGrounded();
}

void PlaneScript::onCollisionEnter(const Collision& collision) {
    if (!thisRigidbody || onDamagedLayer()) return;
    const glm::vec3 velocity = thisRigidbody->velocity();
    const float v = glm::length(velocity);
    const float collisionSpeed = speedSettings.maxCollisionSpeed;
    const float fallSpeed = speedSettings.maxFallVerticalSpeed;

    bool hit = false;
    for (const ContactPoint& contact : collision.contacts) {
        if (!contact.thisCollider || !contact.thisCollider->gameObject()->compareTag("PlaneCollider"))
            continue;
        if (!hit) postEvent(FlightEvent::Kind::BuildingHit, v);  // once per collision, before its crash
        hit = true;
        if ((v > collisionSpeed * 0.7f || velocity.y < -fallSpeed) && !isGrounded) {
            Log::info("destroyed because of plane collision with other object");
            deathReason = DeathReason::HIT_CRASH_IN_AIR;
            doDestroy(1);
        } else if ((v > collisionSpeed || velocity.y < -fallSpeed) && isGrounded) {
            Log::info("destroyed because of plane collision with other object");
            deathReason = DeathReason::HIT_CRASH_ON_GROUND;
            doDestroy(1);
        }
    }
    setIsGrounded();
}

void PlaneScript::doDestroy(int32_t effectNumber) {
    // A crash happens at most once.
    if (onDamagedLayer()) return;
    if (effectNumber >= 0 && effectNumber < int32_t(destroyEffects.size()) &&
        !destroyEffects[effectNumber].empty())
        Templates::instantiate(destroyEffects[effectNumber], thisTransform->position(), math::kIdentity);
    UtilFunctions::setLayerRecursively(gameObject(), damagedLayer_);
    isDamaged = true;
    AircraftState::current().damaged = true;
    invoke("afterDestroy", kEndDelay);
}

void PlaneScript::afterDestroy() {
    if (thisRigidbody) thisRigidbody->setConstraints(RigidbodyConstraints::FreezeAll);
    postEvent(FlightEvent::Kind::Crash, thisRigidbody ? glm::length(thisRigidbody->velocity()) : 0.0f);
}
