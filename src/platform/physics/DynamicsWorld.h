#pragma once
// Bullet's dynamics world, with its walks over every collision object limited to the objects that
// can move. Each step Bullet visits every object three times (the kinematic bodies' velocities, the
// bounds of the active objects, the simulation islands); a world holds thousands of static colliders
// (the islands' trees, rocks and buildings) and a few dozen bodies and triggers, so those walks were a
// quarter of a headless frame. The walks here go over the movers only, in Bullet's own order (their
// place in the world's object array), and do to each what Bullet does; a static collider gets, when
// it is added, the island state Bullet would give it at every step.
//
// A static collider here is a plain collision object (not a rigid body) added with CF_STATIC_OBJECT.
// It must stay static and asleep (ISLAND_SLEEPING, or DISABLE_SIMULATION which Bullet sets for huge
// bounds) while it is in the world, as PhysicsWorld keeps them: it moves only with its own bounds
// updated (updateSingleAabb), and to change its flags it is taken out and added again.
#include <vector>

#include <btBulletDynamicsCommon.h>

class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Every way into and out of the world passes these: Bullet adds a rigid body through
    // addCollisionObject and takes one out through removeRigidBody.
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;

    void updateAabbs() override;

    // The objects that are not static colliders, in the world's object order.
    const std::vector<btCollisionObject*>& movers();

  protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override;

  private:
    static bool isStaticCollider(const btCollisionObject* object);
    void forget(btCollisionObject* object);

    std::vector<btCollisionObject*> movers_;
    bool moversSorted_ = true;
};
