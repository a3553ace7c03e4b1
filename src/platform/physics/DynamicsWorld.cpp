#include "platform/physics/DynamicsWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

bool DynamicsWorld::isStaticCollider(const btCollisionObject* object) {
    return !btRigidBody::upcast(object) &&
           (object->getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (isStaticCollider(object)) {
        // What Bullet's island pass leaves on a static object after every step (see
        // calculateSimulationIslands); nothing else writes these on one.
        object->setIslandTag(-1);
        object->setCompanionId(-2);
        object->setHitFraction(btScalar(1.0));
        return;
    }
    movers_.push_back(object);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* object) {
    // A rigid body goes on through removeRigidBody.
    if (!btRigidBody::upcast(object)) forget(object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    forget(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::forget(btCollisionObject* object) {
    // Bullet fills the hole an object leaves with the last one of the array, so the order changes.
    movers_.erase(std::remove(movers_.begin(), movers_.end(), object), movers_.end());
    moversSorted_ = false;
}

const std::vector<btCollisionObject*>& DynamicsWorld::movers() {
    if (!moversSorted_) {
        std::sort(movers_.begin(), movers_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
            return a->getWorldArrayIndex() < b->getWorldArrayIndex();
        });
        moversSorted_ = true;
    }
    return movers_;
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    // As Bullet's: a kinematic body that is awake notes its velocity from its motion state.
    for (btCollisionObject* object : movers()) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

void DynamicsWorld::updateAabbs() {
    // As Bullet's: the bounds of the active objects, in the world's order (the broadphase tree's
    // shape follows the order of its updates). Static colliders are never active.
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    for (btCollisionObject* object : movers())
        if (object->isActive()) updateSingleAabb(object);
}

void DynamicsWorld::calculateSimulationIslands() {
    // Bullet's pass (btSimulationIslandManager's updateActivationState and storeIslandActivationState
    // with its static-island optimisation, and the unions between them) over the movers: a static
    // object's part of it sets its island tag -1, companion -2 and hit fraction 1 every step, which
    // addCollisionObject did once.
    btSimulationIslandManager* islands = getSimulationIslandManager();
    const std::vector<btCollisionObject*>& objects = movers();
    int index = 0;
    for (btCollisionObject* object : objects) {
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(btScalar(1.0));
    }
    islands->initUnionFind(index);
    islands->findUnions(getDispatcher(), this);

    // Islands merged by speculative contacts and by constraints, as Bullet does.
    for (int i = 0; i < m_predictiveManifolds.size(); i++) {
        const btCollisionObject* a = m_predictiveManifolds[i]->getBody0();
        const btCollisionObject* b = m_predictiveManifolds[i]->getBody1();
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject())
            islands->getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    }
    for (int i = 0; i < getNumConstraints(); i++) {
        btTypedConstraint* constraint = getConstraint(i);
        if (!constraint->isEnabled()) continue;
        const btRigidBody* a = &constraint->getRigidBodyA();
        const btRigidBody* b = &constraint->getRigidBodyB();
        if (!a->isStaticOrKinematicObject() && !b->isStaticOrKinematicObject())
            islands->getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
    }

    index = 0;
    for (btCollisionObject* object : objects) {
        if (!object->isStaticOrKinematicObject()) {
            object->setIslandTag(islands->getUnionFind().find(index));
            // Where the island's object is in the world's array, which the solver's pass reads.
            islands->getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
            object->setCompanionId(-1);
            index++;
        } else {
            object->setIslandTag(-1);
            object->setCompanionId(-2);
        }
    }
}
