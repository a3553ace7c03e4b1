/*
 * Ties a collider's component life to the physics world: enabling registers it, while disabling or
 * destroying takes it out. The world is looked up at the first enabling and kept. Until then
 * setters only store their values, as there is nothing to notify.
 */
#include "platform/physics/Collider.h"

#include <atomic>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
std::atomic<uint64_t> gNextColliderId{1};
}

Collider::Collider() : id_(gNextColliderId++) {}

Collider::~Collider() {
    if (physics_ && slot_) physics_->removeCollider(this);
}

void Collider::onEnable() {
    if (!physics_) physics_ = gameObject()->world().system<PhysicsWorld>();
    if (physics_) physics_->addCollider(this);
}

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(this);
}

void Collider::onDestroy() {
    if (physics_) physics_->removeCollider(this);
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // A collider that turns into a trigger (or back) starts its contacts afresh.
    if (physics_) physics_->colliderChanged(this, false);
}

void Collider::setFriction(float friction) {
    friction_ = friction < 0.0f ? 0.0f : friction;
    shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The slot leads to the body the collider was attached to; without a slot or a body the answer
    // is nullptr.
    if (slot_) return slot_->body ? slot_->body->rigidbody : nullptr;
    return nullptr;
}

void Collider::shapeChanged() {
    if (physics_) physics_->colliderChanged(this, true);
}
