#pragma once
// The aircraft as a player sees it: where it is, how fast it goes and how it lies in the air.
// Units: metres, m/s, degrees. Headings turn from +z (north) towards +x (east).
#include <glm/glm.hpp>

struct AircraftPose {
    glm::vec3 position{0.0f}, velocity{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f}, right{1.0f, 0.0f, 0.0f};  // the aircraft's own axes, world
    float pitch = 0.0f;                                       // nose above the horizon
    float bank = 0.0f;                                        // > 0: right wing down
    float heading = 0.0f;                                     // of the nose
    float speed = 0.0f;                                       // length of the velocity
};
