#pragma once
// The flight model of every aircraft, on its root object: it turns the shared control state into one
// control torque, one wind torque and one summed force per physics step (thrust, lift, vertical
// damping, side drag, back drag and wind), handles the ground (grounded state, wheel motor and brakes,
// nose-wheel steering) and applies the crash rules (water, hard touch-downs, hits).
//
// Units: metres, seconds, kilograms, newtons; forces and torques are world vectors applied as
// continuous forces (never impulses). Axes: x right, y up, z forward. A positive roll input banks left
// (right wing up), a positive pitch lowers the nose, a positive rudder turns the nose right.
//
// Order inside a frame (the world's loop): fixed steps (fixedUpdate, then the physics step and its
// trigger and collision callbacks) come before update. The control torque therefore uses the roll,
// pitch and rudder copies of the previous update, while throttle, flaps, gear and brake are read from
// the control state when each step runs. Several steps may fall between two updates, or none.
//
// What it finds out flows one way: the aircraft's state goes to `AircraftState::current()`, what
// happens to it (touch-downs, water, hits, the end of a crash with its death reason) to
// `FlightEvents`, which the session drains. The flight model never calls the session.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "flight/DeathReason.h"
#include "flight/FlightEvent.h"
#include "flight/PhysicsValue.h"
#include "flight/Sensors.h"
#include "flight/WindSource.h"
#include "platform/Component.h"

class GameObject;
class Rigidbody;
class WheelCollider;

class PlaneScript : public Component {
  public:
    // Landing-gear set-up, tuned per aircraft.
    struct Wheels {
        // The steerable nose wheel's object (a child of the aircraft); none for an aircraft without one.
        GameObject* rotationWheel = nullptr;
        // Largest steering angle of the nose wheel, degrees.
        float wheelRoationMaxAngle = 0.0f;
        // Filled at creation: the first wheel collider in rotationWheel or its children.
        WheelCollider* rotationWheelCollider = nullptr;
        // Filled at creation: every wheel collider in the aircraft and its children, in child order.
        std::vector<WheelCollider*> wheelColliders;
        // A retractable gear; without one the gear always counts as down.
        bool hasLandingGear = false;
    };

    // Control torque sensitivities (scales of the yaw, roll and pitch torques) and how strongly a bank
    // yaws the aircraft into the turn.
    struct Controls {
        float rudderSensitivity = 0.0f;
        float rollSensitivity = 0.0f;
        float pitchSensitivity = 0.0f;
        float rollToRudderConvention = 0.0f;
    };

    struct DragSettings {
        float baseDragMultiplier = 0.0f;         // back drag per kilogram
        float groundDragMultiplier = 0.0f;       // factor on back and side drag while grounded
        float landingGearDragMultiplier = 0.0f;  // factor on back and side drag while the gear is down
        float flapsDragMultiplier = 0.0f;        // factor on back drag while the flaps are down
    };

    struct LiftSettings {
        float flapsLiftParameter = 0.3f;     // added to the lift parameter while the flaps are down
        float velocityLiftParameter = 0.9f;  // base lift parameter (times the weight)
        // Forward speeds, m/s: lift starts above x and is full at y. x also bounds the wheel motor and
        // the take-off thrust ramp, y the nose-down assist.
        glm::vec2 velocityRangeForLift{20.0f, 40.0f};
    };

    struct SpeedSettings {
        float maxVelocity = 120.0f;         // m/s; thrust fades above it
        float maxTerrainSpeed = 55.0f;      // m/s; touch-down limit off the runway
        float maxRunwaySpeed = 65.0f;       // m/s; touch-down limit on a runway
        float maxCollisionSpeed = 40.0f;    // m/s; hit limit on the ground (x 0.7 in the air)
        float maxFallVerticalSpeed = 8.0f;  // m/s; sink limit (x 1.5 off the runway)
    };

    PlaneScript();

    // --- Tuning, set by the aircraft templates (declared order) ---
    Wheels wheels;
    Controls controls;
    // Crash effect templates: index 0 on a fast water impact, index 1 for every other crash.
    std::vector<std::string> destroyEffects;
    DragSettings dragSettings;
    LiftSettings liftSettings;
    SpeedSettings speedSettings;
    // A child of the aircraft; the body's centre of mass goes to its local position at creation.
    Transform* centerOfMass = nullptr;
    int32_t maxThrust = 400;         // full thrust, kilonewtons
    float wheelTorqueThrust = 1.0f;  // wheel motor torque per kilogram at full throttle, N*m/kg
    float maxHeight = 400.0f;        // metres; thrust fades above it
    float brakeForce = 700.0f;       // brake torque per kilogram, N*m/kg

    // Where the wind comes from, handed in by whoever creates the aircraft (the session's loader binds
    // the level being flown); none: still air.
    std::shared_ptr<WindSource> windSource;

    // True while the wing-tip trails should show; false when an aircraft is created.
    static inline bool wingTrails = false;

    // --- Forces of one physics step (world newtons) ---
    glm::vec3 getThrustForce();
    glm::vec3 getRelativeUpForce();
    glm::vec3 getRelativeDownForce();
    glm::vec3 getRelativeSideForce();
    glm::vec3 getRelativeBackForce();
    void updatePlaneRotation();
    void updateWingTrails();

    // --- Ground and crash ---
    void setIsGrounded();
    void applyWheelMotorForces();
    void updateWheels(float motorTorque, float brakeTorque, float forwardStiffness);
    void updateLandingGearSteering();
    void rotateFrontWheel(float rotation);
    void doDestroy(int32_t effectNumber);
    void afterDestroy();

    // --- Read-only views for the cockpit, cameras, tools and tests ---
    bool grounded() const { return isGrounded; }
    float groundedHeight() const { return lastGroundedHeight; }
    bool damaged() const { return isDamaged; }
    DeathReason currentDeathReason() const { return deathReason; }
    float thrustValue() const { return thrust.value(); }
    float backDragValue() const { return relativeBackDrag.value(); }
    const Sensors* planeSensors() const { return sensors.get(); }
    Rigidbody* body() const { return thisRigidbody; }
    // The torque applied in the latest physics step by the controls and the nose-down assist (N*m).
    const glm::vec3& lastControlTorque() const { return lastControlTorque_; }

    // The tuning records left all zero (a template fault: they have no defaults), by their names
    // "Wheels", "Controls", "DragSettings", in that order.
    static std::vector<std::string> zeroRecords(const Wheels& wheels, const Controls& controls,
                                                const DragSettings& dragSettings);
    // Names each record left all zero in a log line; returns how many.
    int logZeroRecords() const;

  protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider* other) override;
    void onCollisionEnter(const Collision& collision) override;

    float rollInput = 0.0f;
    float pitchInput = 0.0f;
    float rudderInput = 0.0f;
    bool isDamaged = false;
    DeathReason deathReason = DeathReason::UNKOWN;

  private:
    void updateGrounded();
    bool onDamagedLayer() const;
    // Copies the aircraft's state to AircraftState::current().
    void publishState();
    void postEvent(FlightEvent::Kind kind, float speed, bool onRunway = false);

    Transform* thisTransform = nullptr;
    Rigidbody* thisRigidbody = nullptr;
    bool isGrounded = true;
    float lastGroundedHeight = 0.0f;
    std::unique_ptr<Sensors> sensors;
    PhysicsValue thrust{0.035f, 1.0f};
    PhysicsValue relativeBackDrag{0.05f};
    glm::vec3 lastControlTorque_{0.0f};

    // Layer ids, looked up once.
    int damagedLayer_ = 0;
    int runwayLayer_ = 0;
    int detectorLayer_ = 0;
};
