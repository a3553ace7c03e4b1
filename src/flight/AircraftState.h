#pragma once
// What the flight model publishes about the aircraft being flown, for everyone downstream of flight
// (the session's rules, the displays, tools). `PlaneScript` writes it in every frame update and
// whenever its grounded state changes (the physics step and its contacts), so a reader sees the state
// as of the latest step. Main thread only; one aircraft is flown at a time.
//
// Units: metres, seconds, m/s. Axes: x right, y up, z forward.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct AircraftState {
    bool present = false;      // an aircraft has published since the last reset
    glm::vec3 position{0.0f};  // world position of the aircraft's root
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};       // world velocity of the body
    float altitude = 0.0f;          // world y, as the altimeter shows it
    bool grounded = true;           // the flight model's grounded state
    bool damaged = false;           // crashed: the flight model has stopped
    float speedometerValue = 0.0f;  // the length of the world velocity, as the speedometer shows it

    // The published state of the aircraft being flown.
    static AircraftState& current();
    // Back to the state at program start (no aircraft). Tests only.
    static void resetForTests();
};
