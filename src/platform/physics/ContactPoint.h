#pragma once
// One point of a collision, seen from the side that receives the callback.
#include <glm/glm.hpp>

class Collider;

struct ContactPoint {
    glm::vec3 point{0.0f};             // world position (m), midway between the two surfaces
    glm::vec3 normal{0.0f};            // unit, pointing from the other collider towards this one
    float separation = 0.0f;           // m; negative while the shapes overlap
    Collider* thisCollider = nullptr;  // the receiving side's own collider (a compound child of its body)
    Collider* otherCollider = nullptr;
};
