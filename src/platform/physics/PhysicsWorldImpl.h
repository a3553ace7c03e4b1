#pragma once
// The physics world's private state and stages, shared by its source files. Internal to this folder.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"

class GameObject;
class World;

// One raw contact of a collider pair, oriented towards the pair's first collider (lower id).
struct PairContact {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the second collider towards the first
    float distance = 0.0f;
    float impulse = 0.0f;  // N*s along the normal, pushing the first collider away
};

struct PairRecord {
    uint64_t idA = 0, idB = 0;  // idA < idB
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    // Held over from the previous step without a manifold of its own this step (see gatherContacts).
    bool held = false;
    float minDistance = 1e30f;
    std::vector<PairContact> contacts;
};

// A pair that touched after the latest step. Purged when either collider leaves the simulation, so the
// pointers stay valid.
struct TouchingPair {
    uint64_t idA = 0, idB = 0;  // idA < idB
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool operator<(const TouchingPair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
};

// Keeps pairs apart that Bullet should never look at: parts of one body, kinematic against static.
struct PhysicsPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Bullet's pools of contact manifolds and collision algorithms, made up front and written through
// (every page resident). Bullet's default of 4096 each is 4.2 MiB; a flight keeps a few dozen pairs
// near a body, and a full pool falls back to the heap, so a small pool changes nothing but memory.
btDefaultCollisionConstructionInfo physicsPools();

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config{physicsPools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // The on-screen controls' colliders: queried by the click ray only, never simulated.
    btCollisionDispatcher uiDispatcher{&config};
    btDbvtBroadphase uiBroadphase;
    btCollisionWorld uiWorld{&uiDispatcher, &uiBroadphase, &config};
    PhysicsPairFilter filter;

    std::vector<std::unique_ptr<PhysicsShapeSlot>> slots;  // every registered collider
    std::vector<std::unique_ptr<PhysicsBody>> bodies;      // in registration order
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    World* world = nullptr;
    bool adopted = false;
    // Transform::changeCount() and the numbers of slots and bodies at the last walk over the statics.
    uint64_t syncedChanges = ~uint64_t(0);
    size_t syncedSlots = 0, syncedBodies = 0;
    // The slots by the topmost ancestor of their collider, so a sync skips every island nothing on
    // which moved; made afresh when a slot comes or goes or any parent changes.
    struct RootGroup {
        Transform* root = nullptr;
        std::vector<size_t> slots;  // indices into `slots`
    };
    std::vector<RootGroup> rootGroups;
    uint64_t groupedHierarchy = ~uint64_t(0);
    uint64_t slotsVersion = 0, groupedSlotsVersion = ~uint64_t(0);
    void regroup();
    // Indices of the slots whose collider's transform (or a parent's) changed since `since`, in
    // the order of `slots`.
    void changedSlots(uint64_t since, std::vector<size_t>& out);
    bool dispatching = false;
    int steps = 0;

    // Contact pairs: this step's records and the pairs that touched after the previous step.
    std::vector<PairRecord> pairs;
    std::unordered_map<uint64_t, size_t> pairIndex;  // scratch for gathering
    std::vector<TouchingPair> touching;              // sorted by ids
    // Scratch of the wheel stage, kept to avoid allocating every step.
    struct WheelContact {
        bool grounded = false;
        RaycastHit hit;
        float compression = 0.0f;  // m, 0 = fully extended
        float load = 0.0f;         // N along the ground normal
        float bottomedBy = 0.0f;   // m the wheel is pressed beyond full compression
        bool bottomed = false;
        btVector3 rel{0, 0, 0};  // contact point from the centre of mass
        // Tyre: axes on the ground, the contact's speeds along them now (m/s), limits and impulses.
        glm::vec3 forward{0, 0, 1}, side{1, 0, 0};
        float vLong = 0.0f, vLat = 0.0f;
        float grip = 0.0f;                        // N, the forward friction limit
        float drive = 0.0f;                       // N, the motor's push within the grip
        float brakeLow = 0.0f, brakeHigh = 0.0f;  // N*s, bounds of the brake's impulse
        float sideMax = 0.0f;                     // N*s, bound of the side impulse
        float brakeImpulse = 0.0f, sideImpulse = 0.0f;
    };
    std::vector<WheelContact> wheelContacts;
    std::vector<float> bumpImpulses;
    btVector3 predictedLinear{0, 0, 0}, predictedAngular{0, 0, 0};  // of the body being stepped

    // --- Registration (PhysicsWorld.cpp) ---
    PhysicsBody* nearestBody(Collider* collider) const;
    void place(PhysicsShapeSlot* slot);
    void unplace(PhysicsShapeSlot* slot, bool purgeContacts);
    void destroySlot(PhysicsShapeSlot* slot);
    void rebuild(PhysicsBody* body);
    void adoptExisting(World& world);

    // --- Sync and step (PhysicsWorld.cpp) ---
    void syncAll();
    void syncStatic(PhysicsShapeSlot* slot);
    void syncBody(PhysicsBody* body);
    void placeBodyTriggers(PhysicsBody* body);
    void writeBack();
    void sweepFastBodies();
    void relativePose(const PhysicsBody* body, Collider* collider, glm::vec3& position,
                      glm::quat& rotation) const;
    btTransform bodyCenterTransform(const PhysicsBody* body) const;

    // --- Wheels (PhysicsWheels.cpp) ---
    void stepWheels(float dt);
    void solveBumpStops(PhysicsBody* body, float dt);
    void solveTyres(PhysicsBody* body, float dt);

    // --- Contacts (PhysicsContacts.cpp) ---
    void gatherContacts();
    void dispatchContacts();
    void purgeContacts(const Collider* collider);
    void holdVanishedPairs();
    bool worldAabb(const PhysicsShapeSlot* slot, btVector3& min, btVector3& max) const;

    // --- Queries (PhysicsQueries.cpp) ---
    PhysicsShapeSlot* slotOf(const btCollisionObject* object, int childIndex) const;
    bool castRay(btCollisionWorld& in, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 unsigned layerMask, bool includeTriggers, const PhysicsBody* ignore, RaycastHit& hit) const;
};

// True when the object and all its parents are switched on and not destroyed.
bool physicsEffectivelyActive(const GameObject* object);
