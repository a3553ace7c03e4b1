// Ray queries and the map from Bullet objects back to colliders.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Bullet casts rays against convex shapes iteratively: on a large box it misses by millimetres, or
// altogether when the ray is short, with normals a little askew; enough to make a wheel on a runway
// jitter, creep or lose the ground. Boxes and spheres are solved exactly here instead, and Bullet's
// cast serves only the other shapes. As engines do, a ray that starts inside a shape does not hit it.
enum class Exact { NotExact, Miss, Hit };

Exact exactConvexHit(const btCollisionShape* shape, const btTransform& pose, const btVector3& from,
                     const btVector3& to, btScalar& fraction, btVector3& normal) {
    const int type = shape->getShapeType();
    if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) return Exact::NotExact;
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.getBasis().transpose() * (to - from);
    if (type == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        btScalar enter = -1e30f, leave = 1e30f;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) return Exact::Miss;
                continue;
            }
            btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > enter) {
                enter = t0;
                axis = i;
            }
            leave = std::min(leave, t1);
        }
        if (axis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return Exact::Miss;
        btVector3 local(0, 0, 0);
        local[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
        fraction = enter;
        normal = pose.getBasis() * local;
        return Exact::Hit;
    }
    const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
    const btScalar a = d.length2(), b = o.dot(d), c = o.length2() - r * r;
    const btScalar disc = b * b - a * c;
    if (a <= 0.0f || disc < 0.0f || c < 0.0f) return Exact::Miss;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return Exact::Miss;
    fraction = t;
    normal = pose.getBasis() * (o + d * t).normalized();
    return Exact::Hit;
}

// The closest hit that passes the layer, trigger and own-body filters. Compound children are
// filtered one by one, so a body's parts on other layers or a trigger never stop the ray.
struct FilteredRay : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Impl& world;
    unsigned layerMask;
    bool includeTriggers;
    const PhysicsBody* ignore;
    btVector3 from, to;
    PhysicsShapeSlot* slot = nullptr;
    btVector3 normal{0, 1, 0};

    FilteredRay(const PhysicsWorld::Impl& w, unsigned mask, bool triggers, const PhysicsBody* ignoreBody,
                const btVector3& rayFrom, const btVector3& rayTo)
        : world(w), layerMask(mask), includeTriggers(triggers), ignore(ignoreBody), from(rayFrom), to(rayTo) {
        // The GJK cast is the steadier of Bullet's two for the shapes not solved exactly.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool accepts(const PhysicsShapeSlot* s) const {
        if (!s) return false;
        if (ignore && s->body == ignore) return false;
        if (!includeTriggers && s->collider->isTrigger()) return false;
        const int layer = s->collider->gameObject()->layer();
        return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    }

    void take(PhysicsShapeSlot* s, const btCollisionObject* object, btScalar fraction, const btVector3& n) {
        if (fraction >= m_closestHitFraction) return;
        m_closestHitFraction = fraction;
        m_collisionObject = object;
        slot = s;
        normal = n;
    }

    // A shape this callback solves itself; true when Bullet need not look at it.
    bool solve(PhysicsShapeSlot* s, const btCollisionObject* object, const btTransform& pose) {
        btScalar fraction = 1.0f;
        btVector3 n(0, 1, 0);
        const Exact e = exactConvexHit(s->shape.get(), pose, from, to, fraction, n);
        if (e == Exact::Hit && accepts(s)) take(s, object, fraction, n);
        return e != Exact::NotExact;
    }

    // Called by Bullet for every object whose bounds the ray crosses, before its own cast: boxes and
    // spheres are settled here; Bullet casts against the rest.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* self = const_cast<FilteredRay*>(this);
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject) {
            const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
            if (body == ignore) return false;
            bool rest = false;
            for (size_t i = 0; i < body->children.size(); ++i) {
                PhysicsShapeSlot* s = body->children[i];
                const btTransform pose =
                    object->getWorldTransform() * body->compound->getChildTransform(int(i));
                if (!self->solve(s, object, pose)) rest = true;
            }
            return rest;
        }
        if (object->getUserIndex() == kSlotObject) {
            auto* s = static_cast<PhysicsShapeSlot*>(object->getUserPointer());
            if (!accepts(s)) return false;
            return !self->solve(s, object, object->getWorldTransform());
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        int child = -1;
        if (object->getUserIndex() == kBodyObject && result.m_localShapeInfo &&
            result.m_localShapeInfo->m_shapePart == -1)
            child = result.m_localShapeInfo->m_triangleIndex;
        PhysicsShapeSlot* s = world.slotOf(object, child);
        if (!accepts(s)) return m_closestHitFraction;
        // Boxes and spheres of a compound were solved in needsCollision.
        const int type = s->shape ? s->shape->getShapeType() : -1;
        if (type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE) return m_closestHitFraction;
        take(s, object, result.m_hitFraction,
             normalInWorldSpace ? result.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        return m_closestHitFraction;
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
    FilteredRay ray(*this, layerMask, includeTriggers, ignore, from, to);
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
