#pragma once
// The physics system of a World, on Bullet (float). Add it once:
//   world.addSystem(std::make_unique<PhysicsWorld>());
//
// One fixed step (fixedStep, after every component's fixedUpdate), in this order:
//   1. sync     - colliders and bodies switched on since the last step join; static and kinematic
//                 colliders whose transform moved follow it; dynamic bodies that game code moved are
//                 teleported; children that moved inside a body update its compound.
//   2. wheels   - every wheel casts its ray; suspension loads, then the bump stops and the tyres of
//                 each body solved together, become forces on its body.
//   3. step     - drag, then one Bullet step of exactly the fixed step (no substeps); then the parts of
//                 bodies that moved far are swept, and such a body is put back at its first hit.
//   4. write    - dynamic bodies' poses go back into their transforms.
//   5. contacts - trigger and collision pairs are gathered from Bullet's manifolds and handed out in a
//                 stable order (by collider id): trigger enters and stays, then collision enters. Each
//                 reaches the components of the collider's own object and of its body's object.
//
// Objects that are disabled or destroyed leave Bullet at once (onDisable); a scene unload leaves the
// Bullet world holding only the colliders of objects kept across loads.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/EngineSystem.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public EngineSystem {
  public:
    // Colliders within this distance (m) count as touching (triggers and collisions).
    static constexpr float kContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // Gravity of the current world's physics, (0, -9.81, 0) without one (m/s^2).
    static glm::vec3 gravity();
    glm::vec3 gravityVector() const;
    void setGravity(const glm::vec3& metresPerSecondSquared);

    void fixedStep(World& world, float fixedDeltaTime) override;
    void sceneUnloading(World& world) override;

    // Ray queries (see Physics.h). The main world skips UI colliders; the UI world holds only them.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                 bool includeTriggers, RaycastHit& hit);
    bool raycastUI(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                   bool includeTriggers, RaycastHit& hit);

    // --- Counts, for tests and the debug overlay ---
    int bodyCount() const;
    int uiColliderCount() const;
    int steps() const;
    // True while contact callbacks are being handed out.
    bool dispatchingContacts() const;

    struct Impl;

  private:
    friend class Collider;
    friend class Rigidbody;

    // Registration from the components' lifecycle.
    void addCollider(Collider* collider);
    void removeCollider(Collider* collider);
    void colliderChanged(Collider* collider, bool keepContacts);
    void addBody(Rigidbody* body);
    void removeBody(Rigidbody* body);
    void bodyChanged(Rigidbody* body);

    std::unique_ptr<Impl> impl_;
};
