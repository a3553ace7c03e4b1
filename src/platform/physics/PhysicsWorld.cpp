#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

// Surfaces meet with the average of their friction and bounciness, as engines combine by default.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

int uiLayer() {
    static const int id = Layers::id("UI");
    return id;
}

bool samePose(const glm::vec3& p0, const glm::quat& q0, const glm::vec3& p1, const glm::quat& q1) {
    return p0 == p1 && q0.x == q1.x && q0.y == q1.y && q0.z == q1.z && q0.w == q1.w;
}

// Which broadphase groups a kind of collider meets.
int maskFor(int group) {
    switch (group) {
        case kGroupStaticSolid:
            return kGroupDynamicSolid | kGroupBodyTrigger;
        case kGroupStaticTrigger:
            return kGroupDynamicSolid | kGroupKinematicSolid | kGroupBodyTrigger;
        case kGroupKinematicSolid:
            return kGroupDynamicSolid | kGroupStaticTrigger | kGroupBodyTrigger;
        default:
            return -1;
    }
}

PhysicsBody* bodyOfObject(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject) return static_cast<PhysicsBody*>(object->getUserPointer());
    if (object->getUserIndex() == kSlotObject)
        return static_cast<PhysicsShapeSlot*>(object->getUserPointer())->body;
    return nullptr;
}

}  // namespace

bool physicsEffectivelyActive(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (!o->activeSelf() || o->isDestroyed()) return false;
    }
    return object != nullptr;
}

bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
        return false;
    // A body's own colliders never touch each other.
    const PhysicsBody* a = bodyOfObject(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const PhysicsBody* b = bodyOfObject(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    return !(a && a == b);
}

// ---------------------------------------------------------------------------------------------------
// Impl

btDefaultCollisionConstructionInfo physicsPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    dynamics.setGravity(toBt(gravity));
    // Static colliders keep their bounds until they move; the sync updates them one by one.
    dynamics.setForceUpdateAllAabbs(false);
    uiWorld.setForceUpdateAllAabbs(false);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.getSolverInfo().m_numIterations = 10;
}

PhysicsWorld::Impl::~Impl() {
    // Components outlive the system only when the world is torn down oddly; leave them inert.
    for (auto& body : bodies) {
        if (body->inWorld) dynamics.removeRigidBody(body->body.get());
        body->rigidbody->body_ = nullptr;
        body->rigidbody->physics_ = nullptr;
    }
    for (auto& slot : slots) {
        if (slot->object) {
            if (slot->kind == SlotKind::UI)
                uiWorld.removeCollisionObject(slot->object.get());
            else
                dynamics.removeCollisionObject(slot->object.get());
        }
        slot->collider->slot_ = nullptr;
        slot->collider->physics_ = nullptr;
    }
}

PhysicsBody* PhysicsWorld::Impl::nearestBody(Collider* collider) const {
    for (Transform* t = collider->transform(); t; t = t->parent()) {
        // Only an object holding one of this world's bodies can answer (a body's Rigidbody points back
        // to it while it is listed). The world has a few bodies, and a moving part of the on-screen
        // controls is synced before every ray under a dozen parents: a search of each parent's
        // components for a Rigidbody costs a cast a component.
        GameObject* o = t->gameObject();
        if (std::none_of(bodies.begin(), bodies.end(),
                         [o](const auto& b) { return b->rigidbody->gameObject() == o; }))
            continue;
        Rigidbody* rb = o->getComponent<Rigidbody>();
        if (rb && rb->body_ && rb->physics_ == &owner) return rb->body_;
    }
    return nullptr;
}

void PhysicsWorld::Impl::place(PhysicsShapeSlot* slot) {
    Collider* c = slot->collider;
    Transform* t = c->transform();
    PhysicsBody* body = nearestBody(c);
    slot->body = body;
    slot->layer = c->gameObject()->layer();
    slot->scale = t->lossyScale();
    slot->shape.reset();
    slot->object.reset();

    if (c->isWheel()) {
        slot->kind = body ? SlotKind::Wheel : SlotKind::Inert;
        if (body) body->wheels.push_back(slot);
        return;
    }
    slot->shape = c->createShape(slot->scale, body != nullptr);
    if (!slot->shape) {
        slot->kind = SlotKind::Inert;
        slot->body = nullptr;
        return;
    }
    slot->shape->setUserPointer(slot);

    if (body && !c->isTrigger()) {
        slot->kind = SlotKind::BodyChild;
        body->children.push_back(slot);
        rebuild(body);
        return;
    }

    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(slot->shape.get());
    object->setUserIndex(kSlotObject);
    object->setUserPointer(slot);
    object->setFriction(c->friction());
    object->setRestitution(c->bounciness());
    slot->object = std::move(object);
    btCollisionObject* obj = slot->object.get();

    if (body) {
        slot->kind = SlotKind::BodyTrigger;
        obj->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                               btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->triggers.push_back(slot);
        relativePose(body, c, slot->position, slot->rotation);
        obj->setWorldTransform(bodyCenterTransform(body) *
                               toBt(slot->position - body->centerOfMass, slot->rotation));
        dynamics.addCollisionObject(obj, kGroupBodyTrigger, maskFor(kGroupBodyTrigger));
        obj->forceActivationState(DISABLE_DEACTIVATION);
        return;
    }

    slot->position = t->transformPoint(c->shapeCenter());
    slot->rotation = t->rotation();
    obj->setWorldTransform(toBt(slot->position, slot->rotation));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    if (slot->layer == uiLayer()) {
        slot->kind = SlotKind::UI;
        uiWorld.addCollisionObject(obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        slot->kind = SlotKind::Static;
        const int group = c->isTrigger() ? kGroupStaticTrigger : kGroupStaticSolid;
        dynamics.addCollisionObject(obj, group, maskFor(group));
    }
    // Static colliders do not take part in the islands; their bounds change only when they move.
    obj->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::Impl::unplace(PhysicsShapeSlot* slot, bool purge) {
    if (purge) purgeContacts(slot->collider);
    PhysicsBody* body = slot->body;
    switch (slot->kind) {
        case SlotKind::Static:
        case SlotKind::BodyTrigger:
            dynamics.removeCollisionObject(slot->object.get());
            break;
        case SlotKind::UI:
            uiWorld.removeCollisionObject(slot->object.get());
            break;
        default:
            break;
    }
    auto erase = [slot](std::vector<PhysicsShapeSlot*>& list) {
        list.erase(std::remove(list.begin(), list.end(), slot), list.end());
    };
    if (body) {
        erase(body->triggers);
        erase(body->wheels);
        if (slot->kind == SlotKind::BodyChild) {
            erase(body->children);
            // The compound still points at this shape: rebuild it before the shape goes.
            rebuild(body);
        }
    }
    slot->object.reset();
    slot->shape.reset();
    slot->body = nullptr;
    slot->kind = SlotKind::Inert;
}

void PhysicsWorld::Impl::destroySlot(PhysicsShapeSlot* slot) {
    slot->collider->slot_ = nullptr;
    auto it = std::find_if(slots.begin(), slots.end(), [slot](const auto& s) { return s.get() == slot; });
    if (it != slots.end()) {
        std::swap(*it, slots.back());
        slots.pop_back();
        ++slotsVersion;
    }
}

// The collider's shape origin and rotation in the body object's unrotated, scaled frame.
void PhysicsWorld::Impl::relativePose(const PhysicsBody* body, Collider* collider, glm::vec3& position,
                                      glm::quat& rotation) const {
    glm::vec3 p = collider->shapeCenter();
    glm::quat r(1, 0, 0, 0);
    const Transform* bodyTransform = body->rigidbody->transform();
    for (const Transform* t = collider->transform(); t && t != bodyTransform; t = t->parent()) {
        p = t->localPosition() + t->localRotation() * (t->localScale() * p);
        r = t->localRotation() * r;
    }
    position = body->bodyScale * p;
    rotation = r;
}

btTransform PhysicsWorld::Impl::bodyCenterTransform(const PhysicsBody* body) const {
    return body->body->getWorldTransform();
}

void PhysicsWorld::Impl::rebuild(PhysicsBody* pb) {
    Rigidbody* rb = pb->rigidbody;
    btRigidBody* body = pb->body.get();
    if (pb->inWorld) {
        dynamics.removeRigidBody(body);
        pb->inWorld = false;
    }
    Transform* t = rb->transform();
    pb->bodyScale = t->lossyScale();

    // Child poses, volumes and the centre of mass.
    struct Part {
        glm::vec3 position;
        glm::quat rotation;
        float volume;
    };
    std::vector<Part> parts;
    parts.reserve(pb->children.size());
    float totalVolume = 0.0f;
    glm::vec3 weighted(0.0f);
    float friction = 0.0f, restitution = 0.0f;
    for (PhysicsShapeSlot* slot : pb->children) {
        relativePose(pb, slot->collider, slot->position, slot->rotation);
        slot->scale = slot->collider->transform()->lossyScale();
        const float v = std::max(slot->collider->volume(slot->scale), 1e-6f);
        parts.push_back({slot->position, slot->rotation, v});
        totalVolume += v;
        weighted += slot->position * v;
        friction += slot->collider->friction();
        restitution += slot->collider->bounciness();
    }
    if (rb->customCenterOfMass_)
        pb->centerOfMass = pb->bodyScale * rb->centerOfMass_;
    else
        pb->centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f);

    pb->compound = std::make_unique<btCompoundShape>(true, int(pb->children.size()));
    for (size_t i = 0; i < pb->children.size(); ++i)
        pb->compound->addChildShape(toBt(parts[i].position - pb->centerOfMass, parts[i].rotation),
                                    pb->children[i]->shape.get());
    body->setCollisionShape(pb->children.empty() ? static_cast<btCollisionShape*>(&pb->empty)
                                                 : static_cast<btCollisionShape*>(pb->compound.get()));

    // Inertia: each solid part takes its share of the mass by volume; the diagonal of the summed tensor
    // about the centre of mass, in the body's axes.
    const float mass = rb->mass_;
    glm::vec3 inertia(0.0f);
    if (rb->customInertia_) {
        inertia = rb->inertia_;
    } else if (totalVolume > 0.0f) {
        glm::mat3 sum(0.0f);
        for (size_t i = 0; i < parts.size(); ++i) {
            const float m = mass * parts[i].volume / totalVolume;
            btVector3 local;
            pb->children[i]->shape->calculateLocalInertia(m, local);
            const glm::mat3 rot = glm::mat3_cast(parts[i].rotation);
            const glm::mat3 own = rot *
                                  glm::mat3(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0),
                                            glm::vec3(0, 0, local.z())) *
                                  glm::transpose(rot);
            const glm::vec3 d = parts[i].position - pb->centerOfMass;
            const glm::mat3 shift = m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
            sum += own + shift;
        }
        inertia = glm::vec3(sum[0][0], sum[1][1], sum[2][2]);
    } else {
        inertia = glm::vec3(0.1f * mass);  // a ball of 0.5 m radius
    }
    inertia = glm::max(inertia, glm::vec3(1e-6f));
    if (!rb->customInertia_) rb->inertia_ = inertia;

    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb->kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->setMassProps(rb->kinematic_ ? 0.0f : mass, rb->kinematic_ ? btVector3(0, 0, 0) : toBt(inertia));
    body->updateInertiaTensor();
    body->setDamping(0.0f, 0.0f);  // drag is applied by the world, engine style
    if (!pb->children.empty()) {
        body->setFriction(friction / float(pb->children.size()));
        body->setRestitution(restitution / float(pb->children.size()));
    }

    // Pose from the transform.
    const glm::vec3 pos = t->position();
    const glm::quat rot = t->rotation();
    const btTransform center = toBt(pos + rot * pb->centerOfMass, rot);
    body->setWorldTransform(center);
    body->setInterpolationWorldTransform(center);
    pb->syncedPosition = pos;
    pb->syncedRotation = rot;

    // A body that moves more than half its smallest size in a step has its parts swept after the step
    // (sweepFastBodies; Bullet's own sweep serves convex bodies only, and ours are compounds).
    btVector3 mn, mx;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 extent = mx - mn;
    const float smallest = std::max(0.05f, std::min({extent.x(), extent.y(), extent.z()}));
    body->setCcdMotionThreshold(rb->kinematic_ ? 0.0f : 0.5f * smallest);
    body->setCcdSweptSphereRadius(0.4f * smallest);

    const int group = rb->kinematic_ ? kGroupKinematicSolid : kGroupDynamicSolid;
    dynamics.addRigidBody(body, group, maskFor(group));
    pb->inWorld = true;
    body->forceActivationState(DISABLE_DEACTIVATION);
    if (rb->useGravity_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(toBt(gravity));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    rb->applyConstraintFactors();
    dynamics.updateSingleAabb(body);
    placeBodyTriggers(pb);
}

void PhysicsWorld::Impl::placeBodyTriggers(PhysicsBody* pb) {
    const btTransform center = bodyCenterTransform(pb);
    for (PhysicsShapeSlot* slot : pb->triggers) {
        relativePose(pb, slot->collider, slot->position, slot->rotation);
        slot->object->setWorldTransform(center * toBt(slot->position - pb->centerOfMass, slot->rotation));
        dynamics.updateSingleAabb(slot->object.get());
    }
}

void PhysicsWorld::Impl::adoptExisting(World& w) {
    adopted = true;
    // Components enabled before this system joined the world register now: bodies first.
    const auto objects = w.objects();
    for (GameObject* o : objects)
        if (o->activeInHierarchy())
            for (Rigidbody* rb : o->getComponents<Rigidbody>())
                if (rb->enabled() && !rb->physics_) {
                    rb->physics_ = &owner;
                    owner.addBody(rb);
                }
    for (GameObject* o : objects)
        if (o->activeInHierarchy())
            for (Collider* c : o->getComponents<Collider>())
                if (c->enabled() && !c->physics_) {
                    c->physics_ = &owner;
                    owner.addCollider(c);
                }
}

// ---------------------------------------------------------------------------------------------------
// Sync, step, write back

void PhysicsWorld::Impl::regroup() {
    if (groupedHierarchy == Transform::hierarchyChanges() && groupedSlotsVersion == slotsVersion) return;
    groupedHierarchy = Transform::hierarchyChanges();
    groupedSlotsVersion = slotsVersion;
    rootGroups.clear();
    std::unordered_map<Transform*, size_t> byRoot;
    for (size_t i = 0; i < slots.size(); ++i) {
        Transform* root = slots[i]->transform;
        while (root->parent()) root = root->parent();
        auto [it, added] = byRoot.emplace(root, rootGroups.size());
        if (added) rootGroups.push_back({root, {}});
        rootGroups[it->second].slots.push_back(i);
    }
}

void PhysicsWorld::Impl::changedSlots(uint64_t since, std::vector<size_t>& out) {
    out.clear();
    regroup();
    for (const RootGroup& g : rootGroups) {
        if (!g.root->subtreeChangedSince(since)) continue;
        for (size_t i : g.slots)
            if (slots[i]->transform->changedSince(since)) out.push_back(i);
    }
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::Impl::syncAll() {
    if (!adopted) {
        if (World* w = World::currentOrNull()) adoptExisting(*w);
    }
    // Only colliders whose transform (or a parent's) changed since the last sync are looked at: a world
    // holds thousands of static colliders, and every ray (each touch on the display, each look at
    // the ground) syncs first. A collider or body that came or went makes every one looked at.
    const uint64_t changes = Transform::changeCount();
    if (changes != syncedChanges || slots.size() != syncedSlots || bodies.size() != syncedBodies) {
        const bool everything = slots.size() != syncedSlots || bodies.size() != syncedBodies;
        const uint64_t since = everything ? 0 : syncedChanges;
        syncedChanges = changes;
        syncedBodies = bodies.size();
        // A body's part that game code moved out from under it (or under another body) is placed
        // afresh.
        std::vector<size_t> changed;
        changedSlots(since, changed);
        std::vector<PhysicsShapeSlot*> moved;
        for (size_t i : changed) {
            PhysicsShapeSlot* s = slots[i].get();
            if (s->body && nearestBody(s->collider) != s->body) moved.push_back(s);
        }
        for (PhysicsShapeSlot* s : moved) {
            unplace(s, true);
            place(s);
        }
        // Re-placing changes no slot's transform, so the same slots are the changed ones; their
        // kinds are read afresh.
        std::vector<PhysicsShapeSlot*> statics;
        for (size_t i : changed) {
            PhysicsShapeSlot* s = slots[i].get();
            if (s->kind == SlotKind::Static || s->kind == SlotKind::UI) statics.push_back(s);
        }
        for (PhysicsShapeSlot* s : statics) syncStatic(s);
        syncedSlots = slots.size();
    }
    for (auto& b : bodies) syncBody(b.get());
}

void PhysicsWorld::Impl::syncStatic(PhysicsShapeSlot* slot) {
    Collider* c = slot->collider;
    Transform* t = c->transform();
    const int layer = c->gameObject()->layer();
    const bool wantsUI = layer == uiLayer();
    const glm::vec3 scale = t->lossyScale();
    if (wantsUI != (slot->kind == SlotKind::UI) || scale != slot->scale) {
        unplace(slot, wantsUI != (slot->kind == SlotKind::UI));
        place(slot);
        return;
    }
    slot->layer = layer;
    // Put under a body by game code (whether or not that moved it): it joins the body at once.
    if (nearestBody(c)) {
        unplace(slot, true);
        place(slot);
        return;
    }
    const glm::vec3 p = t->transformPoint(c->shapeCenter());
    const glm::quat q = t->rotation();
    if (samePose(p, q, slot->position, slot->rotation)) return;
    slot->position = p;
    slot->rotation = q;
    slot->object->setWorldTransform(toBt(p, q));
    if (slot->kind == SlotKind::UI)
        uiWorld.updateSingleAabb(slot->object.get());
    else
        dynamics.updateSingleAabb(slot->object.get());
}

void PhysicsWorld::Impl::syncBody(PhysicsBody* pb) {
    Transform* t = pb->rigidbody->transform();
    if (t->lossyScale() != pb->bodyScale) {
        rebuild(pb);
        return;
    }
    btRigidBody* body = pb->body.get();
    // Children that moved inside the body move its compound; a changed scale rebuilds it.
    bool compoundMoved = false;
    for (size_t i = 0; i < pb->children.size(); ++i) {
        PhysicsShapeSlot* slot = pb->children[i];
        if (slot->collider->transform()->lossyScale() != slot->scale) {
            unplace(slot, false);
            place(slot);
            return syncBody(pb);
        }
        glm::vec3 p;
        glm::quat q;
        relativePose(pb, slot->collider, p, q);
        if (samePose(p, q, slot->position, slot->rotation)) continue;
        slot->position = p;
        slot->rotation = q;
        pb->compound->updateChildTransform(int(i), toBt(p - pb->centerOfMass, q), false);
        compoundMoved = true;
    }
    if (compoundMoved) pb->compound->recalculateLocalAabb();

    // Game code that moved the transform teleports the body; a kinematic body follows it, and Bullet
    // derives its velocity from the move.
    const glm::vec3 pos = t->position();
    const glm::quat rot = t->rotation();
    if (!samePose(pos, rot, pb->syncedPosition, pb->syncedRotation) || compoundMoved) {
        const btTransform center = toBt(pos + rot * pb->centerOfMass, rot);
        body->setWorldTransform(center);
        if (!pb->rigidbody->kinematic_) body->setInterpolationWorldTransform(center);
        pb->syncedPosition = pos;
        pb->syncedRotation = rot;
        dynamics.updateSingleAabb(body);
    }
    placeBodyTriggers(pb);
}

void PhysicsWorld::Impl::writeBack() {
    for (auto& b : bodies) {
        PhysicsBody* pb = b.get();
        Rigidbody* rb = pb->rigidbody;
        if (rb->kinematic_ || !pb->inWorld) continue;
        btRigidBody* body = pb->body.get();
        // The engine's angular speed limit.
        const btVector3 w = body->getAngularVelocity();
        const float limit = rb->maxAngularVelocity_;
        if (w.length2() > limit * limit) body->setAngularVelocity(w * (limit / w.length()));

        const btTransform& center = body->getWorldTransform();
        const glm::quat rot = glm::normalize(toGlm(center.getRotation()));
        const glm::vec3 pos = toGlm(center.getOrigin()) - rot * pb->centerOfMass;
        Transform* t = rb->transform();
        t->setPositionAndRotation(pos, rot);
        // Read back what the transform holds, so the next sync sees no move of its own making.
        pb->syncedPosition = t->position();
        pb->syncedRotation = t->rotation();
    }
}

// Bullet's own continuous collision works only for convex bodies, and ours are compounds: a body moving
// more than about half its smallest size in a step (an aircraft diving into the ground at 80 m/s moves
// 1.6 m) would pass through thin or solid ground. Each solid part of such a body is swept from its pose
// before the step to its pose after it against the solid colliders of other objects; at the earliest
// hit the body is put back to where it met them, keeping its velocity, so the next step's contacts stop
// it (and report the impact speed).
void PhysicsWorld::Impl::sweepFastBodies() {
    struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
        const PhysicsBody* self;
        Sweep(const PhysicsBody* body, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), self(body) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == kBodyObject)
                return static_cast<const PhysicsBody*>(object->getUserPointer()) != self;
            if (object->getUserIndex() == kSlotObject) {
                const auto* slot = static_cast<const PhysicsShapeSlot*>(object->getUserPointer());
                return slot->kind == SlotKind::Static && !slot->collider->isTrigger();
            }
            return false;
        }
    };
    for (auto& b : bodies) {
        PhysicsBody* pb = b.get();
        btRigidBody* body = pb->body.get();
        if (pb->rigidbody->kinematic_ || !pb->inWorld || !pb->hasPreStep || pb->children.empty()) continue;
        const btTransform from = pb->preStepTransform;
        const btTransform to = body->getWorldTransform();
        const btScalar threshold = body->getCcdMotionThreshold();
        if ((to.getOrigin() - from.getOrigin()).length2() <= threshold * threshold) continue;
        btScalar earliest = 1.0f;
        for (size_t i = 0; i < pb->children.size(); ++i) {
            const btCollisionShape* shape = pb->children[i]->shape.get();
            if (!shape || !shape->isConvex()) continue;
            const btTransform child = pb->compound->getChildTransform(int(i));
            const btTransform a = from * child, z = to * child;
            Sweep sweep(pb, a.getOrigin(), z.getOrigin());
            dynamics.convexSweepTest(static_cast<const btConvexShape*>(shape), a, z, sweep,
                                     dynamics.getDispatchInfo().m_allowedCcdPenetration);
            if (sweep.hasHit()) earliest = std::min(earliest, sweep.m_closestHitFraction);
        }
        if (earliest >= 1.0f) continue;
        btTransform at;
        at.setOrigin(from.getOrigin().lerp(to.getOrigin(), earliest));
        at.setRotation(from.getRotation().slerp(to.getRotation(), earliest));
        body->setWorldTransform(at);
        body->setInterpolationWorldTransform(at);
        dynamics.updateSingleAabb(body);
    }
}

// ---------------------------------------------------------------------------------------------------
// PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() {
    World* w = World::currentOrNull();
    PhysicsWorld* p = w ? w->system<PhysicsWorld>() : nullptr;
    return p ? p->gravityVector() : glm::vec3(0.0f, -9.81f, 0.0f);
}

glm::vec3 PhysicsWorld::gravityVector() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    impl_->gravity = g;
    impl_->dynamics.setGravity(toBt(g));
}

void PhysicsWorld::fixedStep(World& world, float dt) {
    Impl& m = *impl_;
    m.world = &world;
    // 1. Sync.
    m.syncAll();
    // 2. Wheels add their forces for this step.
    m.stepWheels(dt);
    // 3. Remember the velocities the callbacks report, apply drag, step once.
    for (auto& b : m.bodies) {
        PhysicsBody* pb = b.get();
        btRigidBody* body = pb->body.get();
        pb->preStepVelocity = toGlm(body->getLinearVelocity());
        pb->preStepAngularVelocity = toGlm(body->getAngularVelocity());
        pb->preStepTransform = body->getWorldTransform();
        pb->hasPreStep = true;
        const Rigidbody* rb = pb->rigidbody;
        if (rb->kinematic_) continue;
        if (rb->drag_ > 0.0f)
            body->setLinearVelocity(body->getLinearVelocity() * (1.0f / (1.0f + rb->drag_ * dt)));
        if (rb->angularDrag_ > 0.0f)
            body->setAngularVelocity(body->getAngularVelocity() * (1.0f / (1.0f + rb->angularDrag_ * dt)));
    }
    m.dynamics.stepSimulation(dt, 0, dt);
    m.sweepFastBodies();
    ++m.steps;
    // 4. Poses back into the transforms. They move bodies and what hangs under them, never a static
    //    collider (one under a body is a part of it): a sync that was current stays current.
    const bool synced = m.syncedChanges == Transform::changeCount();
    m.writeBack();
    if (synced) m.syncedChanges = Transform::changeCount();
    // 5. Contacts.
    m.gatherContacts();
    m.dispatchContacts();
}

void PhysicsWorld::sceneUnloading(World& world) {
    // The unload destroys every object that is not kept; their onDisable removes their bodies. Contacts
    // gathered for them are dropped now so nothing refers to them across the load.
    impl_->touching.clear();
    impl_->pairs.clear();
}

int PhysicsWorld::bodyCount() const {
    return int(impl_->bodies.size());
}

int PhysicsWorld::uiColliderCount() const {
    return int(std::count_if(impl_->slots.begin(), impl_->slots.end(),
                             [](const auto& s) { return s->kind == SlotKind::UI; }));
}

int PhysicsWorld::steps() const {
    return impl_->steps;
}

bool PhysicsWorld::dispatchingContacts() const {
    return impl_->dispatching;
}

// --- Registration ---

void PhysicsWorld::addCollider(Collider* collider) {
    if (collider->slot_) return;
    auto slot = std::make_unique<PhysicsShapeSlot>();
    slot->collider = collider;
    slot->transform = collider->transform();
    collider->slot_ = slot.get();
    PhysicsShapeSlot* raw = slot.get();
    impl_->slots.push_back(std::move(slot));
    ++impl_->slotsVersion;
    impl_->place(raw);
}

void PhysicsWorld::removeCollider(Collider* collider) {
    PhysicsShapeSlot* slot = collider->slot_;
    if (!slot) return;
    impl_->unplace(slot, true);
    impl_->destroySlot(slot);
}

void PhysicsWorld::colliderChanged(Collider* collider, bool keepContacts) {
    PhysicsShapeSlot* slot = collider->slot_;
    if (!slot) return;
    impl_->unplace(slot, !keepContacts);
    impl_->place(slot);
}

void PhysicsWorld::addBody(Rigidbody* rb) {
    if (rb->body_) return;
    auto pb = std::make_unique<PhysicsBody>();
    pb->rigidbody = rb;
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, &pb->empty, btVector3(1, 1, 1));
    pb->body = std::make_unique<btRigidBody>(info);
    pb->body->setUserIndex(kBodyObject);
    pb->body->setUserPointer(pb.get());
    pb->body->setLinearVelocity(toBt(rb->velocity_));
    pb->body->setAngularVelocity(toBt(rb->angularVelocity_));
    PhysicsBody* raw = pb.get();
    rb->body_ = raw;
    impl_->bodies.push_back(std::move(pb));

    // Colliders already registered below this body (as static, or with an outer body) join it.
    std::vector<PhysicsShapeSlot*> moving;
    for (Collider* c : rb->gameObject()->getComponentsInChildren<Collider>())
        if (c->slot_ && c->physics_ == this && impl_->nearestBody(c) == raw && c->slot_->body != raw)
            moving.push_back(c->slot_);
    for (PhysicsShapeSlot* s : moving) impl_->unplace(s, false);
    for (PhysicsShapeSlot* s : moving) {
        // Children join without a rebuild each; one rebuild below.
        if (!s->collider->isWheel() && !s->collider->isTrigger()) {
            s->body = raw;
            s->layer = s->collider->gameObject()->layer();
            s->scale = s->collider->transform()->lossyScale();
            s->shape = s->collider->createShape(s->scale, true);
            if (s->shape) {
                s->shape->setUserPointer(s);
                s->kind = SlotKind::BodyChild;
                raw->children.push_back(s);
                continue;
            }
            s->body = nullptr;
        }
        impl_->place(s);
    }
    impl_->rebuild(raw);
}

void PhysicsWorld::removeBody(Rigidbody* rb) {
    PhysicsBody* pb = rb->body_;
    if (!pb) return;
    Impl& m = *impl_;
    btRigidBody* body = pb->body.get();
    rb->velocity_ = toGlm(body->getLinearVelocity());
    rb->angularVelocity_ = toGlm(body->getAngularVelocity());
    if (pb->inWorld) m.dynamics.removeRigidBody(body);
    pb->inWorld = false;
    rb->body_ = nullptr;

    std::vector<PhysicsShapeSlot*> parts = pb->children;
    parts.insert(parts.end(), pb->triggers.begin(), pb->triggers.end());
    parts.insert(parts.end(), pb->wheels.begin(), pb->wheels.end());
    for (PhysicsShapeSlot* s : parts) {
        if (s->object) m.dynamics.removeCollisionObject(s->object.get());
        s->object.reset();
        s->shape.reset();
        s->body = nullptr;
        s->kind = SlotKind::Inert;
    }
    pb->children.clear();
    pb->triggers.clear();
    pb->wheels.clear();
    // Colliders that stay switched on become static (or join an outer body); the others are leaving with
    // the object and are dropped now.
    for (PhysicsShapeSlot* s : parts) {
        Collider* c = s->collider;
        if (physicsEffectivelyActive(c->gameObject()) && c->enabled() && !c->isDestroyed()) {
            m.place(s);
        } else {
            m.purgeContacts(c);
            m.destroySlot(s);
        }
    }
    auto it = std::find_if(m.bodies.begin(), m.bodies.end(), [pb](const auto& b) { return b.get() == pb; });
    if (it != m.bodies.end()) m.bodies.erase(it);
}

void PhysicsWorld::bodyChanged(Rigidbody* rb) {
    if (rb->body_) impl_->rebuild(rb->body_);
}
