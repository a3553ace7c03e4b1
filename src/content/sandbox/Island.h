#pragma once
// A volcanic island rising from the sea: an elliptical cone of land with ridged slopes, beaches at the
// waterline and a sea floor around it. Heights are metres above sea level in world x and z.
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

struct Island {
    glm::vec2 centre{0.0f};           // world x, z (metres)
    glm::vec2 radii{400.0f, 300.0f};  // half extents of the shore (metres)
    float peak = 140.0f;              // metres
    int seed = 0;

    float height(float x, float z) const;
    // The terrain grid over the island and a margin of sea floor, in world coordinates.
    Mesh mesh(int cells = 96) const;
};
