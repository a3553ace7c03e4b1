#pragma once
// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on its object or its
// parents and becomes a child shape of that body; without one it is static. Its layer and tag are those
// of its own object. Colliders on the layer "UI" (and without a body) live in a collision world of their
// own that only Physics::raycastUI queries, so nothing flying ever meets them.
//
// A trigger reports overlaps (onTriggerEnter once per pair, onTriggerStay every later step) and never
// pushes. Triggers count against static colliders on both sides. Disabling a collider or its object
// removes it from the simulation at once; enabling it again over an overlap gives a new enter.
#include <memory>

#include <glm/glm.hpp>

#include "platform/Component.h"

class btCollisionShape;
class PhysicsWorld;
class Rigidbody;
struct PhysicsShapeSlot;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool trigger);

    // Surface: friction coefficient (0.6 by default) and bounciness (restitution, 0 by default).
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }

    // The body this collider is part of, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;

    // A unique, increasing number per collider; contacts are handed out in this order.
    uint64_t colliderId() const { return id_; }

  protected:
    Collider();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The Bullet shape in the object's local space, scaled by `scale` (the object's lossy scale), with its
    // origin at `center()`. `onBody` is true when it becomes part of a moving body. nullptr for none.
    virtual std::shared_ptr<btCollisionShape> createShape(const glm::vec3& scale, bool onBody) const = 0;
    // The shape's origin in the object's local space (unscaled).
    virtual glm::vec3 shapeCenter() const { return glm::vec3(0.0f); }
    // The shape's volume in m^3 at the given scale, for the mass distribution of a body.
    virtual float volume(const glm::vec3& scale) const { return 0.0f; }
    // True for a wheel, which casts rays instead of owning a shape.
    virtual bool isWheel() const { return false; }
    // A setting of the shape changed: rebuild it, keeping the contacts it has.
    void shapeChanged();

  private:
    friend class PhysicsWorld;

    bool trigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    uint64_t id_ = 0;
    PhysicsWorld* physics_ = nullptr;
    PhysicsShapeSlot* slot_ = nullptr;  // owned by the physics world while registered
};
