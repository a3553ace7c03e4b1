#pragma once
// Where a wheel touches the ground, as the latest physics step found it.
#include <glm/glm.hpp>

class Collider;

struct WheelHit {
    glm::vec3 point{0.0f};                   // world contact point (m)
    glm::vec3 normal{0.0f, 1.0f, 0.0f};      // ground normal
    glm::vec3 forwardDir{0.0f, 0.0f, 1.0f};  // rolling direction on the ground, steering included
    glm::vec3 sidewaysDir{1.0f, 0.0f, 0.0f};
    float force = 0.0f;            // suspension force (N)
    float forwardSlip = 0.0f;      // m/s, contact patch against the rolling speed
    float sidewaysSlip = 0.0f;     // m/s across the wheel
    Collider* collider = nullptr;  // the ground's collider
};
