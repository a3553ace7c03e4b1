// Contacts: gathered from Bullet's manifolds after the step, handed out in a stable order.
#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace {

// A pair that touched after the previous step keeps touching until its closest points are this far
// apart (m), so a body resting on the ground does not flicker in and out of contact.
constexpr float kContactRelease = 0.04f;

uint64_t packKey(uint64_t a, uint64_t b) {
    return (a << 32) ^ b;
}

// Components of the collider's own object and of its body's object (once each), in component order.
void receivers(Collider* collider, PhysicsShapeSlot* slot, std::vector<std::shared_ptr<Component>>& out) {
    out.clear();
    GameObject* own = collider->gameObject();
    out.insert(out.end(), own->components().begin(), own->components().end());
    if (slot && slot->body) {
        GameObject* bodyObject = slot->body->rigidbody->gameObject();
        if (bodyObject != own)
            out.insert(out.end(), bodyObject->components().begin(), bodyObject->components().end());
    }
}

}  // namespace

void PhysicsWorld::Impl::purgeContacts(const Collider* collider) {
    const uint64_t id = collider->colliderId();
    touching.erase(std::remove_if(touching.begin(), touching.end(),
                                  [id](const TouchingPair& p) { return p.idA == id || p.idB == id; }),
                   touching.end());
}

bool PhysicsWorld::Impl::worldAabb(const PhysicsShapeSlot* slot, btVector3& min, btVector3& max) const {
    if (!slot || !slot->shape) return false;
    if (slot->object) {
        slot->shape->getAabb(slot->object->getWorldTransform(), min, max);
        return true;
    }
    if (slot->kind != SlotKind::BodyChild || !slot->body) return false;
    const auto& children = slot->body->children;
    const auto it = std::find(children.begin(), children.end(), slot);
    if (it == children.end()) return false;
    const btTransform child = slot->body->compound->getChildTransform(int(it - children.begin()));
    slot->shape->getAabb(slot->body->body->getWorldTransform() * child, min, max);
    return true;
}

// Bullet drops the manifold of a compound's child as soon as the child's bounds stop overlapping the
// other shape's, without any margin: a box or ball resting or rolling on the ground loses its contact
// for a step now and then through rounding alone. A pair that touched after the previous step and has
// no manifold now is held as touching (no new enter, a trigger keeps staying) while the two shapes'
// bounds are still within kContactRelease of each other.
void PhysicsWorld::Impl::holdVanishedPairs() {
    for (const TouchingPair& t : touching) {
        if (pairIndex.count(packKey(t.idA, t.idB))) continue;
        btVector3 minA, maxA, minB, maxB;
        if (!worldAabb(t.a->slot_, minA, maxA) || !worldAabb(t.b->slot_, minB, maxB)) continue;
        const btVector3 grow(kContactRelease, kContactRelease, kContactRelease);
        if (!TestAabbAgainstAabb2(minA - grow, maxA + grow, minB, maxB)) continue;
        PairRecord r;
        r.idA = t.idA;
        r.idB = t.idB;
        r.a = t.a;
        r.b = t.b;
        r.trigger = t.a->isTrigger() || t.b->isTrigger();
        r.held = true;
        r.minDistance = 0.0f;
        pairIndex.emplace(packKey(t.idA, t.idB), pairs.size());
        pairs.push_back(std::move(r));
    }
}

void PhysicsWorld::Impl::gatherContacts() {
    pairs.clear();
    pairIndex.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() >= kContactRelease) continue;
            PhysicsShapeSlot* s0 = slotOf(o0, pt.m_index0);
            PhysicsShapeSlot* s1 = slotOf(o1, pt.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            Collider* c0 = s0->collider;
            Collider* c1 = s1->collider;
            glm::vec3 normal = toGlm(pt.m_normalWorldOnB);  // from o1 towards o0
            if (c0->colliderId() > c1->colliderId()) {
                std::swap(c0, c1);
                normal = -normal;
            }
            const uint64_t key = packKey(c0->colliderId(), c1->colliderId());
            auto [it, added] = pairIndex.try_emplace(key, pairs.size());
            if (added) {
                PairRecord r;
                r.idA = c0->colliderId();
                r.idB = c1->colliderId();
                r.a = c0;
                r.b = c1;
                r.trigger = c0->isTrigger() || c1->isTrigger();
                pairs.push_back(std::move(r));
            }
            PairRecord& r = pairs[it->second];
            r.minDistance = std::min(r.minDistance, pt.getDistance());
            if (!r.trigger && pt.getDistance() < kContactRelease) {
                PairContact c;
                c.point = 0.5f * (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB()));
                c.normal = normal;
                c.distance = pt.getDistance();
                c.impulse = pt.getAppliedImpulse();
                r.contacts.push_back(c);
            }
        }
    }
    holdVanishedPairs();
    std::sort(pairs.begin(), pairs.end(), [](const PairRecord& x, const PairRecord& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
    });
}

void PhysicsWorld::Impl::dispatchContacts() {
    // Which pairs touch now, and which of them are new.
    struct Event {
        size_t pair;
        bool enter;
    };
    std::vector<Event> triggerEvents, collisionEvents;
    std::vector<TouchingPair> now;
    now.reserve(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        const PairRecord& r = pairs[i];
        const TouchingPair key{r.idA, r.idB, r.a, r.b};
        const bool was = std::binary_search(touching.begin(), touching.end(), key);
        if (r.minDistance >= (was ? kContactRelease : PhysicsWorld::kContactOffset)) continue;
        now.push_back(key);
        if (r.trigger)
            triggerEvents.push_back({i, !was});
        else if (!was)
            collisionEvents.push_back({i, true});
    }
    touching = std::move(now);  // already sorted, as the pairs are
    if (triggerEvents.empty() && collisionEvents.empty()) return;

    dispatching = true;
    std::vector<std::shared_ptr<Component>> list;
    auto live = [](const Collider* c) { return c->slot_ != nullptr; };

    // Trigger enters and stays; each side hears of the other collider, lower collider id first.
    for (const Event& e : triggerEvents) {
        PairRecord& r = pairs[e.pair];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? r.a : r.b;
            Collider* other = side == 0 ? r.b : r.a;
            if (!live(self) || !live(other)) break;
            receivers(self, self->slot_, list);
            for (const auto& c : list) {
                if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
                if (e.enter)
                    c->onTriggerEnter(other);
                else
                    c->onTriggerStay(other);
            }
        }
    }

    // Collision enters, each side with its own view of the contact points.
    for (const Event& e : collisionEvents) {
        PairRecord& r = pairs[e.pair];
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? r.a : r.b;
            Collider* other = side == 0 ? r.b : r.a;
            if (!live(self) || !live(other)) break;
            PhysicsBody* ownBody = self->slot_->body;
            PhysicsBody* otherBody = other->slot_->body;
            Collision collision;
            collision.thisCollider = self;
            collision.collider = other;
            collision.rigidbody = otherBody ? otherBody->rigidbody : nullptr;
            const glm::vec3 ownVelocity =
                ownBody && ownBody->hasPreStep ? ownBody->preStepVelocity : glm::vec3(0.0f);
            const glm::vec3 otherVelocity =
                otherBody && otherBody->hasPreStep ? otherBody->preStepVelocity : glm::vec3(0.0f);
            collision.relativeVelocity = otherVelocity - ownVelocity;
            const float sign = side == 0 ? 1.0f : -1.0f;
            for (const PairContact& pc : r.contacts) {
                if (pc.distance >= kContactRelease) continue;
                ContactPoint cp;
                cp.point = pc.point;
                cp.normal = pc.normal * sign;
                cp.separation = pc.distance;
                cp.thisCollider = self;
                cp.otherCollider = other;
                collision.contacts.push_back(cp);
                collision.impulse += cp.normal * pc.impulse;
            }
            receivers(self, self->slot_, list);
            for (const auto& c : list) {
                if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
                c->onCollisionEnter(collision);
            }
        }
    }
    dispatching = false;
}
