#pragma once
// One runway as the landing coach sees it: the world's runways are handed to flight as plain data
// (`LandingRunways`), so flight never asks the world itself. Either end may be landed on.
//
// Units: metres, degrees. The threshold is the surface point on the centre line at the runway's
// start; `heading` points from it towards the far end (degrees from +z towards +x).
#include <string>

#include <glm/glm.hpp>

struct LandingRunway {
    std::string name;
    glm::vec3 threshold{0.0f};
    float heading = 0.0f;    // degrees
    float length = 1000.0f;  // m
    float width = 30.0f;     // m

    // Unit x, z down the runway from `threshold`.
    glm::vec2 direction() const;
};
