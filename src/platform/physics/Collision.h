#pragma once
// A collision between two colliders, handed to onCollisionEnter after the physics step in which the
// pair first touched. It names the receiving side's own collider (the child of its body's compound)
// and the other one, and carries every contact point of the pair in that step.
//
// relativeVelocity is the other side's velocity minus this side's (centres of mass, m/s), taken BEFORE
// the step, like Rigidbody::velocity inside the callback. impulse is the total impulse (N*s) the solver
// applied in that step, along the normals, towards this side.
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ContactPoint.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* thisCollider = nullptr;
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or nullptr when it is static
    glm::vec3 relativeVelocity{0.0f};
    glm::vec3 impulse{0.0f};
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;  // the other collider's object
    Transform* transform() const;
    int contactCount() const { return int(contacts.size()); }
};
