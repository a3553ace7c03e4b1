#pragma once
// A half-line in world space (metres). Cameras make them through screen points; the physics world casts
// them.
#include <glm/glm.hpp>

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};
