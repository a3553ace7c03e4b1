// Ray queries and the map from Bullet objects back to colliders.
#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The closest hit that passes the layer, trigger and own-body filters. Compound children are
// filtered one by one, so a body's parts on other layers or a trigger never stop the ray.
struct FilteredRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    unsigned layerMask;
    bool includeTriggers;
    const PhysicsBody* ignore;
    PhysicsShapeSlot* slot = nullptr;
    btVector3 normal{0, 1, 0};

    FilteredRay(const PhysicsWorld::Impl& w, unsigned mask, bool triggers, const PhysicsBody* ignoreBody)
        : world(w), layerMask(mask), includeTriggers(triggers), ignore(ignoreBody) {}

    bool accepts(const PhysicsShapeSlot* s) const {
        if (!s) return false;
        if (ignore && s->body == ignore) return false;
        if (!includeTriggers && s->collider->isTrigger()) return false;
        const int layer = s->collider->gameObject()->layer();
        return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject)
            return static_cast<const PhysicsBody*>(object->getUserPointer()) != ignore;
        if (object->getUserIndex() == kSlotObject)
            return accepts(static_cast<const PhysicsShapeSlot*>(object->getUserPointer()));
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        int child = -1;
        if (object->getUserIndex() == kBodyObject && result.m_localShapeInfo &&
            result.m_localShapeInfo->m_shapePart == -1)
            child = result.m_localShapeInfo->m_triangleIndex;
        PhysicsShapeSlot* s = world.slotOf(object, child);
        if (!accepts(s) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = object;
        slot = s;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }
};

}  // namespace

PhysicsShapeSlot* PhysicsWorld::Impl::slotOf(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kSlotObject)
        return static_cast<PhysicsShapeSlot*>(object->getUserPointer());
    if (object->getUserIndex() == kBodyObject) {
        const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
        if (childIndex >= 0 && size_t(childIndex) < body->children.size())
            return body->children[size_t(childIndex)];
    }
    return nullptr;
}

bool PhysicsWorld::Impl::castRay(btCollisionWorld& in, const glm::vec3& origin, const glm::vec3& direction,
                                 float maxDistance, unsigned layerMask, bool includeTriggers,
                                 const PhysicsBody* ignore, RaycastHit& hit) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
    const float distance = std::min(maxDistance, Physics::kMaxRayLength);
    const glm::vec3 dir = direction / length;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + dir * distance);
    FilteredRay ray(*this, layerMask, includeTriggers, ignore);
    in.rayTest(from, to, ray);
    if (!ray.slot) return false;
    hit.distance = ray.m_closestHitFraction * distance;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(toGlm(ray.normal));
    // Bullet reports the side the ray came from for triangles; a normal faces the ray.
    if (glm::dot(hit.normal, dir) > 0.0f) hit.normal = -hit.normal;
    hit.collider = ray.slot->collider;
    return true;
}

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           unsigned layerMask, bool includeTriggers, RaycastHit& hit) {
    impl_->syncAll();
    return impl_->castRay(impl_->dynamics, origin, direction, maxDistance, layerMask, includeTriggers,
                          nullptr, hit);
}

bool PhysicsWorld::raycastUI(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             unsigned layerMask, bool includeTriggers, RaycastHit& hit) {
    impl_->syncAll();
    return impl_->castRay(impl_->uiWorld, origin, direction, maxDistance, layerMask, includeTriggers, nullptr,
                          hit);
}

// --- Physics (statics on the current world) ---

PhysicsWorld* Physics::world() {
    World* w = World::currentOrNull();
    return w ? w->system<PhysicsWorld>() : nullptr;
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask, bool includeTriggers) {
    PhysicsWorld* p = world();
    return p && p->raycast(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

std::optional<RaycastHit> Physics::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, unsigned layerMask, bool includeTriggers) {
    RaycastHit hit;
    if (raycast(origin, direction, hit, maxDistance, layerMask, includeTriggers)) return hit;
    return std::nullopt;
}

bool Physics::raycastUI(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance, unsigned layerMask, bool includeTriggers) {
    PhysicsWorld* p = world();
    return p && p->raycastUI(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

glm::vec3 Physics::gravity() {
    return PhysicsWorld::gravity();
}

void Physics::setGravity(const glm::vec3& g) {
    if (PhysicsWorld* p = world()) p->setGravity(g);
}
