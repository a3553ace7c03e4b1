// DynamicsWorld walks only the objects that can move: the same scene stepped in it and in Bullet's own
// btDiscreteDynamicsWorld must come out bit for bit the same, through sleeping piles, a hinge, a
// kinematic pusher, triggers, and static colliders coming and going (which reorders Bullet's array).
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/DynamicsWorld.h"

namespace {

// Builds the same physics scene twice, once per world class, steps both in lockstep and demands
// identical bits after each step. A Scene owns its world and the objects in it, and its step(n)
// derives the scripted motion and changes from n alone, so two scenes given the same sequence of n
// get the same input. The test calls step on both with n rising from 0 to 399, then compares
// object and contact counts, the state of the bodies and the bookkeeping of the statics. The first
// difference ends the test and, beyond the object count, names its step.
constexpr btScalar kStep = btScalar(0.02);

// One Bullet world and everything in it, built the way PhysicsWorld builds its objects.
struct Scene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the four parts it points to, so it is destroyed before them. The shapes and
    // objects below go before the world does, which is why the destructor must take them out of it
    // first.
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btCollisionObject> trigger;
    std::unique_ptr<btHingeConstraint> hinge;
    btRigidBody* pusher = nullptr;

    // Only the class of the world depends on walksMovers. Everything else is added by the same
    // calls in the same order, because Bullet's results depend on the order of its objects.
    explicit Scene(bool walksMovers) {
        if (walksMovers)
            world = std::make_unique<DynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        else
            world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        world->setGravity(btVector3(0, -9.81f, 0));
        // Bullet then refreshes the bounding boxes of active objects only, so sleeping ones keep
        // the box they had.
        world->setForceUpdateAllAabbs(false);
        // A floor of 8 by 5 boxes, 3 m apart and 2.8 m wide before tilting: i = 10 lands at x = 6,
        // z = 3. The triggers are i = 0, 7, 14, 21, 28 and 35.
        for (int i = 0; i < 40; ++i)
            addStatic(btVector3(float(i % 8) * 3.0f, 0.0f, float(i / 8) * 3.0f), i % 7 == 0);
        // Even i gives a sphere, odd i a box, and 0, 5 and 10 never sleep. For example i = 5 is a
        // box at (3.5, 8.5, 5) that stays awake.
        for (int i = 0; i < 12; ++i)
            addBody(btVector3(float(i % 4) * 2.5f + 1.0f, 3.0f + float(i) * 1.1f, float(i % 3) * 2.0f + 1.0f),
                    i % 2 == 0, i % 5 == 0);
        // Two bodies on a hinge (islands joined by a constraint).
        hinge =
            std::make_unique<btHingeConstraint>(*bodies[0], *bodies[1], btVector3(0, 1, 0),
                                                btVector3(0, -1, 0), btVector3(1, 0, 0), btVector3(1, 0, 0));
        // The true turns off collisions between the two linked bodies.
        world->addConstraint(hinge.get(), true);
        // A kinematic pusher moved by its motion state, and a kinematic trigger riding along.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 1.0f)));
        motions.push_back(std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion::getIdentity(), btVector3(0, 1.5f, 0))));
        bodies.push_back(
            std::make_unique<btRigidBody>(btScalar(0), motions.back().get(), shapes.back().get()));
        pusher = bodies.back().get();
        pusher->setCollisionFlags(pusher->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        world->addRigidBody(pusher);
        // Must follow addRigidBody, which puts a body of zero mass to sleep. Bullet skips sleeping
        // kinematic bodies when it reads motion states, so the pusher would stand still.
        pusher->forceActivationState(DISABLE_DEACTIVATION);
        trigger = std::make_unique<btCollisionObject>();
        trigger->setCollisionShape(shapes.back().get());
        trigger->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // With the full mask this trigger may pair with the statics too, whose own mask leaves out
        // just the static group.
        world->addCollisionObject(trigger.get(), btBroadphaseProxy::SensorTrigger,
                                  btBroadphaseProxy::AllFilter);
        trigger->forceActivationState(DISABLE_DEACTIVATION);
    }

    // The constraint goes first, while both of its bodies are still there. Slots emptied at step
    // 60 and the body removed at step 120 are skipped, since they have already left the world.
    ~Scene() {
        world->removeConstraint(hinge.get());
        for (auto& s : statics)
            if (s) world->removeCollisionObject(s.get());
        for (auto& b : bodies)
            if (b && b->isInWorld()) world->removeRigidBody(b.get());
        world->removeCollisionObject(trigger.get());
    }

    void addStatic(const btVector3& at, bool isTrigger) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.4f, 0.5f, 1.4f)));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setWorldTransform(btTransform(btQuaternion(0, 0, 0.05f * at.x()), at));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // A new collision object starts active, and an active one would have its bounding box
        // recomputed in each step.
        object->forceActivationState(ISLAND_SLEEPING);
        statics.push_back(std::move(object));
    }

    void addBody(const btVector3& at, bool sphere, bool neverSleeps) {
        if (sphere)
            shapes.push_back(std::make_unique<btSphereShape>(btScalar(0.6)));
        else
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.4f, 0.7f)));
        btVector3 inertia;
        shapes.back()->calculateLocalInertia(btScalar(2), inertia);
        // No motion state here: the transform is set directly, so the pusher's stays the only
        // entry in motions.
        bodies.push_back(std::make_unique<btRigidBody>(btScalar(2), nullptr, shapes.back().get(), inertia));
        btRigidBody* body = bodies.back().get();
        body->setWorldTransform(btTransform(btQuaternion(0.1f * at.y(), 0, 0), at));
        body->setLinearVelocity(btVector3(0.3f * at.z(), 0, -0.2f * at.x()));
        world->addRigidBody(body);
        if (neverSleeps) body->forceActivationState(DISABLE_DEACTIVATION);
    }

    void step(int n) {
        // The pusher sweeps across the piles; the trigger follows it.
        btTransform t(btQuaternion(0.01f * float(n), 0, 0), btVector3(-4.0f + 0.08f * float(n), 1.5f, 3.0f));
        // The pusher takes its pose, and from the change its velocity, out of the motion state:
        // 0.08 m per 0.02 s step is 4 m/s along x. The trigger is no rigid body, so its transform
        // is written directly.
        motions[motions.size() - 1]->setWorldTransform(t);
        trigger->setWorldTransform(t);
        if (n == 60) {
            // Static colliders leave from the middle of the array and new ones come.
            for (int i : {3, 9, 10, 17, 25}) {
                world->removeCollisionObject(statics[size_t(i)].get());
                // The slot stays as null, so later indices still name the same object in both
                // scenes. Removal comes first because the world holds a plain pointer.
                statics[size_t(i)].reset();
            }
            for (int i = 0; i < 4; ++i) addStatic(btVector3(float(i) * 4.0f, -1.0f, 14.0f), false);
            addBody(btVector3(5.0f, 6.0f, 5.0f), true, false);
        }
        // The body stays in the vector, so it is still compared, now with nothing moving it.
        if (n == 120) world->removeRigidBody(bodies[5].get());
        // Zero substeps makes Bullet take exactly one step of the given length, with no time
        // carried over or interpolated.
        world->stepSimulation(kStep, 0, kStep);
    }
};

// Bit for bit: -0 and 0 differ, and a NaN equals the same NaN.
bool sameBits(btScalar a, btScalar b) {
    // The cast needs a 32-bit btScalar; a double-precision Bullet build would not compile here.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool sameBits(const btVector3& a, const btVector3& b) {
    return sameBits(a.x(), b.x()) && sameBits(a.y(), b.y()) && sameBits(a.z(), b.z());
}
bool sameBits(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row)
        if (!sameBits(a.getBasis()[row], b.getBasis()[row])) return false;
    return sameBits(a.getOrigin(), b.getOrigin());
}

TEST(DynamicsWorldTest, StepsExactlyAsBulletsOwnWorld) {
    Scene bullet(false), ours(true);
    int slept = 0;
    for (int n = 0; n < 400; ++n) {
        bullet.step(n);
        ours.step(n);
        ASSERT_EQ(bullet.world->getNumCollisionObjects(), ours.world->getNumCollisionObjects());
        ASSERT_EQ(bullet.dispatcher.getNumManifolds(), ours.dispatcher.getNumManifolds()) << "step " << n;
        for (size_t i = 0; i < bullet.bodies.size(); ++i) {
            const btRigidBody& a = *bullet.bodies[i];
            const btRigidBody& b = *ours.bodies[i];
            ASSERT_TRUE(sameBits(a.getWorldTransform(), b.getWorldTransform()))
                << "body " << i << " step " << n;
            ASSERT_TRUE(sameBits(a.getLinearVelocity(), b.getLinearVelocity()))
                << "body " << i << " step " << n;
            ASSERT_TRUE(sameBits(a.getAngularVelocity(), b.getAngularVelocity()))
                << "body " << i << " step " << n;
            ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "body " << i << " step " << n;
            ASSERT_EQ(a.getIslandTag(), b.getIslandTag()) << "body " << i << " step " << n;
            ASSERT_EQ(a.getCompanionId(), b.getCompanionId()) << "body " << i << " step " << n;
            // Counts body-steps, not bodies: one body asleep for 50 steps adds 50.
            if (a.getActivationState() == ISLAND_SLEEPING) ++slept;
        }
        for (size_t i = 0; i < bullet.statics.size(); ++i) {
            if (!bullet.statics[i]) continue;
            const btCollisionObject& a = *bullet.statics[i];
            const btCollisionObject& b = *ours.statics[i];
            // Bullet's island pass writes these fields on static objects as well, so a walk over
            // the movers alone must still leave the same values here.
            ASSERT_EQ(a.getIslandTag(), b.getIslandTag()) << "static " << i << " step " << n;
            ASSERT_EQ(a.getCompanionId(), b.getCompanionId()) << "static " << i << " step " << n;
            ASSERT_EQ(a.getActivationState(), b.getActivationState()) << "static " << i << " step " << n;
            ASSERT_EQ(a.getHitFraction(), b.getHitFraction()) << "static " << i << " step " << n;
        }
    }
    // The run went through the paths that matter: piles that fell asleep, and bodies that moved.
    EXPECT_GT(slept, 0);
    EXPECT_LT(ours.bodies[2]->getWorldTransform().getOrigin().y(), 4.0f);  // it started at 5.2 m
}

}  // namespace
