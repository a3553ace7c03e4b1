#pragma once
// The physics world's records of colliders and bodies. Internal to the physics folder.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class Collider;
class Rigidbody;
class WheelCollider;
struct PhysicsBody;

// Tags in btCollisionObject::getUserIndex, so a Bullet object maps back to its record.
enum PhysicsObjectTag : int { kSlotObject = 1, kBodyObject = 2 };

enum class SlotKind {
    Static,       // own Bullet object in the main world
    UI,           // own Bullet object in the UI world
    BodyChild,    // a child shape of its body's compound
    BodyTrigger,  // own no-response Bullet object that follows its body
    Wheel,        // a ray-cast wheel of its body
    Inert,        // no shape (a wheel without a body, a terrain on a body)
};

// Broadphase groups; which pairs Bullet looks at at all.
enum PhysicsGroup : int {
    kGroupStaticSolid = 1 << 0,
    kGroupStaticTrigger = 1 << 1,
    kGroupDynamicSolid = 1 << 2,
    kGroupKinematicSolid = 1 << 3,
    kGroupBodyTrigger = 1 << 4,
};

struct PhysicsShapeSlot {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's, kept: the sync asks it of every slot each step
    SlotKind kind = SlotKind::Inert;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // Static, UI, BodyTrigger
    PhysicsBody* body = nullptr;                // BodyChild, BodyTrigger, Wheel
    // Pose and scale as last synced: world for Static and UI, relative to the body's object for the
    // body's parts (position in the body object's unrotated, scaled frame).
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
    int layer = 0;
};

struct PhysicsBody {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<PhysicsShapeSlot*> children;  // solid child shapes, in compound order
    std::vector<PhysicsShapeSlot*> triggers;
    std::vector<PhysicsShapeSlot*> wheels;
    glm::vec3 centerOfMass{0.0f};  // in the body object's unrotated, scaled frame
    glm::vec3 bodyScale{1.0f};
    // The transform's pose as the physics world last wrote or read it.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1, 0, 0, 0};
    // Velocities before the latest step, for the contact callbacks.
    glm::vec3 preStepVelocity{0.0f};
    glm::vec3 preStepAngularVelocity{0.0f};
    bool hasPreStep = false;
    btTransform preStepTransform = btTransform::getIdentity();  // centre of mass pose before the step
    bool inWorld = false;
};
