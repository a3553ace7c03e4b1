#pragma once
// The first collider a ray met.
#include <glm/glm.hpp>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world (m)
    glm::vec3 normal{0.0f};  // surface normal at the point, unit
    float distance = 0.0f;   // from the ray's origin (m)
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;  // the collider's body, or nullptr for a static collider
    GameObject* gameObject() const;
    Transform* transform() const;
};
