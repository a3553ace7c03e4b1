#pragma once
// The authored tuning of one aircraft, as read from its file in assets/aircraft/: the rigid body, the
// collider set-up, the landing gear, the flight model's values, the envelope the aircraft is tuned
// to and its look. Plain data; AircraftFile reads it and AircraftTemplates builds the aircraft from it.
// (The same file's catalogue row and autopilot class are the catalogue's: progress/VehicleFile.)
//
// Aircraft frame: x right, y up, z forward, metres, origin on the ground below the aircraft when it
// stands on its wheels.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/AircraftStyle.h"
#include "flight/PlaneScript.h"

struct AircraftBox {
    glm::vec3 center{0.0f};  // m, aircraft frame
    glm::vec3 size{1.0f};    // m, full extents
};

// What the aircraft is tuned to do, measured by the flight-test tool over its scripted profile.
struct AircraftEnvelope {
    float liftoffSpeed = 0.0f;    // m/s, flaps down, full throttle
    float takeoffRoll = 0.0f;     // m, from brake release to lift-off
    float climbRate = 0.0f;       // m/s, best sustained climb
    float topSpeed = 0.0f;        // m/s, level at 300 m, full throttle, clean
    float rollRate = 0.0f;        // deg/s, full roll input at cruise
    float approachSpeed = 0.0f;   // m/s, flaps and gear down
    float touchdownSpeed = 0.0f;  // m/s
    float landingRoll = 0.0f;     // m, from touch-down to standstill, braking
    float runwayLength = 0.0f;    // m, the longer of take-off and landing with a margin
    float stopDistance = 0.0f;    // m, full brakes from 15 m/s on the runway
};

struct AircraftData {
    std::string file;  // where it was read from, for messages
    int format = 0;
    std::string name;  // the catalogue name; the template is "Planes/" + name

    // Rigid body.
    float mass = 0.0f;         // kg
    float drag = 0.0f;         // linear drag of the body, 1/s
    float angularDrag = 0.0f;  // angular drag of the body, 1/s
    glm::vec3 inertia{1.0f};   // principal moments about the centre of mass (x pitch, y yaw, z roll), kg*m^2
    glm::vec3 centerOfMass{0.0f};  // m, aircraft frame

    // Colliders: the fuselage is the body collider ("PlaneCollider"); the other parts ("Plane") are
    // solid too; the gear volume is a trigger around the wheels that meets the ground at touch-down.
    AircraftBox fuselage;
    std::vector<AircraftBox> parts;
    AircraftBox gearVolume;

    // Landing gear.
    glm::vec3 noseWheel{0.0f};          // m, wheel centre
    std::vector<glm::vec3> mainWheels;  // m, wheel centres
    float wheelRadius = 0.0f;           // m
    float wheelMass = 0.0f;             // kg
    float suspensionSpring = 0.0f;      // N/m
    float suspensionDamper = 0.0f;      // N*s/m

    // Flight model.
    PlaneScript::Wheels wheels;  // only hasLandingGear and wheelRoationMaxAngle come from the file
    PlaneScript::Controls controls;
    PlaneScript::DragSettings dragSettings;
    PlaneScript::LiftSettings liftSettings;
    PlaneScript::SpeedSettings speedSettings;
    int maxThrust = 400;                      // kN
    float wheelTorqueThrust = 1.0f;           // N*m per kg at full throttle
    float maxHeight = 400.0f;                 // m
    float brakeForce = 700.0f;                // N*m per kg
    float afterburnerMinForward = 0.0f;       // throttle that lights the afterburner; 0 without one
    std::vector<std::string> destroyEffects;  // template paths: water impact, other crash

    AircraftEnvelope envelope;
    float aimPoint = -1.0f;  // m past the threshold the landing coach scores from; < 0: the rules' own
    AircraftStyle style;     // the look beyond the size: engines, planform, tail, hull, livery
};
