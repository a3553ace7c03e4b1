// Small accessors of the contact and ray results.
#include "platform/physics/Collision.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

// Gives nullptr while no other collider is set.
GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

// Resolved through the collider's slot at call time, so a collider unregistered since the ray was
// cast gives nullptr, whereas Collision stores its body.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
