// Rigid bodies in simulated time: mass, forces and torques, drag, gravity, centre of mass, freezes, and
// every collider kind resting on the ground at the height its size gives.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"

namespace {

constexpr float kDt = Time::kFixedDeltaTime;

// A unit cube as triangles, centred on the origin.
void cube(std::vector<glm::vec3>& v, std::vector<uint32_t>& i, float half) {
    v.clear();
    for (int k = 0; k < 8; ++k)
        v.push_back({(k & 1) ? half : -half, (k & 2) ? half : -half, (k & 4) ? half : -half});
    i = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
         2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
}

}  // namespace

class BodyTest : public PhysicsTest {
  protected:
    // A body in empty space without gravity.
    Rigidbody* floating(glm::vec3 position = glm::vec3(0.0f), float mass = 2.0f) {
        GameObject* o = box("Body", position, glm::vec3(1.0f), mass);
        auto* rb = o->getComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setAngularDrag(0.0f);
        return rb;
    }
    FixedDriver* drive(Rigidbody* rb, std::function<void()> f) {
        auto* d = rb->gameObject()->addComponent<FixedDriver>();
        d->each = std::move(f);
        return d;
    }
};

TEST_F(BodyTest, GravityPullsOnlyBodiesThatUseIt) {
    GameObject* falling = box("Falling", {0, 100, 0});
    GameObject* floatingBox = box("Floating", {5, 100, 0});
    floatingBox->getComponent<Rigidbody>()->setUseGravity(false);
    steps(50);
    // Semi-implicit Euler: v = g t exactly, y drops by g dt^2 (1 + 2 + ... + n).
    EXPECT_NEAR(falling->getComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling->transform()->position().y, 100.0f - 9.81f * kDt * kDt * 50 * 51 / 2, 1e-2f);
    EXPECT_EQ(floatingBox->transform()->position(), glm::vec3(5, 100, 0));

    // Switching gravity off keeps the speed it has; switching it on again pulls again.
    auto* rb = falling->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    steps(10);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);
    rb->setUseGravity(true);
    steps(50);
    EXPECT_NEAR(rb->velocity().y, -19.62f, 1e-3f);

    // The world's gravity applies to bodies already in it.
    physics->setGravity({0, -1, 0});
    steps(50);
    EXPECT_NEAR(rb->velocity().y, -20.62f, 1e-3f);
}

// Each mode of addForce, applied every fixedUpdate for 1 s (continuous) or once (immediate), on 2 kg.
TEST_F(BodyTest, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        bool everyStep;
        float expectedSpeed;  // m/s after 1 s from a push of 10 along x
    } cases[] = {
        {ForceMode::Force, true, 5.0f},          // 10 N / 2 kg * 1 s
        {ForceMode::Acceleration, true, 10.0f},  // 10 m/s^2 * 1 s
        {ForceMode::Impulse, false, 5.0f},       // 10 N*s / 2 kg
        {ForceMode::VelocityChange, false, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = floating({0, 0, 0}, 2.0f);
        bool pushed = false;
        drive(rb, [&, rb] {
            if (c.everyStep || !pushed) rb->addForce({10, 0, 0}, c.mode);
            pushed = true;
        });
        steps(50);
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << int(c.mode);
        EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-6f);
        GameObject::destroy(rb->gameObject());
        steps(1);
    }
}

TEST_F(BodyTest, ForcesLastOneStepAndRelativeForcesFollowTheBody) {
    Rigidbody* rb = floating({0, 0, 0}, 1.0f);
    // Turned 90 degrees about y, its forward (+z) points along +x.
    rb->transform()->setEulerAngles({0, 90, 0});
    int left = 1;
    drive(rb, [&, rb] {
        if (left-- > 0) rb->addRelativeForce({0, 0, 50});
    });
    steps(5);
    const glm::vec3 v = rb->velocity();
    EXPECT_NEAR(v.x, 1.0f, 1e-4f);  // 50 N over one 0.02 s step on 1 kg, then nothing
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
}

TEST_F(BodyTest, TorqueTurnsByTheInertiaTensor) {
    Rigidbody* rb = floating();
    rb->setInertiaTensor({1, 2, 4});
    EXPECT_EQ(rb->inertiaTensor(), glm::vec3(1, 2, 4));
    drive(rb, [rb] { rb->addTorque({0, 1, 0}); });
    steps(50);
    EXPECT_NEAR(rb->angularVelocity().y, 0.5f, 1e-3f);  // 1 N*m / 2 kg*m^2 * 1 s
    EXPECT_NEAR(rb->angularVelocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-5f);  // a torque does not move the centre

    // The engine's angular speed limit (7 rad/s by default) holds.
    rb->setAngularVelocity({0, 50, 0});
    steps(1);
    EXPECT_NEAR(rb->angularVelocity().y, 7.0f, 1e-3f);
}

TEST_F(BodyTest, ForceAtPositionPushesAndTurnsAboutTheCentreOfMass) {
    Rigidbody* rb = floating({0, 0, 0}, 2.0f);
    rb->setInertiaTensor({1, 1, 1});
    // 2 N along +z applied 1 m to the right of the centre: 1 m/s^2 and a torque of r x F = (0, -2, 0).
    drive(rb, [rb] { rb->addForceAtPosition({0, 0, 2}, rb->worldCenterOfMass() + glm::vec3(1, 0, 0)); });
    steps(1);
    EXPECT_NEAR(rb->velocity().z, 1.0f * kDt, 1e-5f);
    EXPECT_NEAR(rb->angularVelocity().y, -2.0f * kDt, 1e-5f);
}

TEST_F(BodyTest, CentreOfMassIsTheVolumeWeightedCentreUntilSet) {
    // Two cubes: 1 m^3 at x = 0 and 8 m^3 at x = 3 (a child object): centre at 8/9 * 3.
    GameObject* root = box("Root", {10, 0, 0});
    GameObject* big = GameObject::create("Big", root->transform());
    big->transform()->setLocalPosition({3, 0, 0});
    big->addComponent<BoxCollider>(glm::vec3(2.0f));
    auto* rb = root->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 8.0f / 9.0f * 3.0f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 10.0f + 8.0f / 9.0f * 3.0f, 1e-4f);

    // A set centre of mass in the object's local space; the body spins about it.
    rb->setCenterOfMass({1, 0, 0});
    rb->setAngularDrag(0.0f);
    rb->setAngularVelocity({0, 3.14159265f, 0});  // half a turn per second
    steps(50);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 11.0f, 1e-3f);
    EXPECT_NEAR(rb->worldCenterOfMass().z, 0.0f, 1e-3f);
    // After half a turn about x = 11 the object's origin sits at x = 12.
    EXPECT_NEAR(root->transform()->position().x, 12.0f, 2e-3f);
    EXPECT_NEAR(root->transform()->position().z, 0.0f, 2e-3f);
}

TEST_F(BodyTest, DragAndAngularDragDampEachStep) {
    Rigidbody* rb = floating();
    rb->setDrag(1.0f);
    rb->setAngularDrag(2.0f);
    rb->setVelocity({10, 0, 0});
    rb->setAngularVelocity({0, 0, 5});
    steps(50);
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 1.0f * kDt), 50), 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().z, 5.0f * std::pow(1.0f / (1.0f + 2.0f * kDt), 50), 1e-3f);
}

TEST_F(BodyTest, WorldVelocityMovesTheTransform) {
    Rigidbody* rb = floating({1, 2, 3});
    rb->setVelocity({1, -2, 4});
    EXPECT_EQ(rb->velocity(), glm::vec3(1, -2, 4));
    steps(50);
    const glm::vec3 p = rb->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 7.0f, 1e-3f);
    // A velocity set before the body joins a world is kept.
    GameObject* later = GameObject::create("Later");
    later->setActive(false);
    auto* rb2 = later->addComponent<Rigidbody>();
    rb2->setUseGravity(false);
    rb2->setVelocity({0, 0, 2});
    later->setActive(true);
    steps(50);
    EXPECT_NEAR(later->transform()->position().z, 2.0f, 1e-3f);
}

TEST_F(BodyTest, FrozenAxesNeitherMoveNorTurn) {
    GameObject* o = box("Frozen", {0, 10, 0});
    auto* rb = o->getComponent<Rigidbody>();
    rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    drive(rb, [rb] { rb->addForceAtPosition({3, 0, 0}, rb->worldCenterOfMass() + glm::vec3(0, 1, 0)); });
    steps(50);
    EXPECT_NEAR(o->transform()->position().y, 10.0f, 1e-4f);  // gravity does not pull a frozen y
    EXPECT_NEAR(o->transform()->position().x, 0.5f * 3.0f * 50 * 51 * kDt * kDt, 1e-2f);  // x is free
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0.0f, 1e-5f);
    EXPECT_NEAR(o->transform()->rotation().w, 1.0f, 1e-5f);

    // Freezing everything stops the body at once; thawing lets it fall again.
    rb->setConstraints(RigidbodyConstraints::FreezeAll);
    const glm::vec3 held = o->transform()->position();
    steps(20);
    EXPECT_EQ(o->transform()->position(), held);
    rb->setConstraints(RigidbodyConstraints::None);
    steps(10);
    EXPECT_LT(o->transform()->position().y, 10.0f);
}

// Every shape settles on a flat ground with its lowest point on the surface.
TEST_F(BodyTest, EveryColliderKindRestsAtTheHeightOfItsSize) {
    ground("Ground", 0.0f);
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        float restingY;  // of the object's origin
        bool keepPose = false;
    };
    std::vector<glm::vec3> verts;
    std::vector<uint32_t> tris;
    cube(verts, tris, 0.5f);
    const Case cases[] = {
        {"box", [](GameObject* o) { o->addComponent<BoxCollider>(glm::vec3(1, 0.6f, 1)); }, 0.3f},
        {"box with centre",
         [](GameObject* o) { o->addComponent<BoxCollider>(glm::vec3(1), glm::vec3(0, 1, 0)); }, -0.5f},
        {"sphere", [](GameObject* o) { o->addComponent<SphereCollider>(0.4f); }, 0.4f},
        // Round ends balance or roll on any disturbance: capsules keep their pose to show their size.
        {"capsule upright", [](GameObject* o) { o->addComponent<CapsuleCollider>(0.3f, 2.0f, 1); }, 1.0f,
         true},
        {"capsule along z", [](GameObject* o) { o->addComponent<CapsuleCollider>(0.3f, 2.0f, 2); }, 0.3f,
         true},
        {"mesh on a body (hull)",
         [&](GameObject* o) { o->addComponent<MeshCollider>()->setTriangles(verts, tris); }, 0.5f},
        {"scaled box",
         [](GameObject* o) {
             o->transform()->setLocalScale(glm::vec3(2.0f));
             o->addComponent<BoxCollider>(glm::vec3(1));
         },
         1.0f},
    };
    float x = -40.0f;
    for (const Case& c : cases) {
        GameObject* o = GameObject::create(c.name);
        o->transform()->setPosition({x, c.restingY + 0.3f, 0});
        x += 8.0f;
        c.add(o);
        auto* rb = o->addComponent<Rigidbody>();
        rb->setMass(5.0f);
        if (c.keepPose) rb->setConstraints(RigidbodyConstraints::FreezeRotation);
    }
    steps(150);
    for (const Case& c : cases) {
        GameObject* o = world.find(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->transform()->position().y, c.restingY, 0.015f) << c.name;
        const auto* rb = o->getComponent<Rigidbody>();
        EXPECT_LT(glm::length(rb->velocity()), 1e-2f) << c.name;
    }
}

TEST_F(BodyTest, StaticMeshAndHeightFieldCarryBodiesAtTheirSurface) {
    // A static mesh floor: a 20 m cube whose top is at y = 2, at x = -30.
    std::vector<glm::vec3> verts;
    std::vector<uint32_t> tris;
    cube(verts, tris, 10.0f);
    GameObject* meshFloor = GameObject::create("MeshFloor");
    meshFloor->transform()->setPosition({-30, -8, 0});
    meshFloor->addComponent<MeshCollider>()->setTriangles(verts, tris);

    // A height field: 9 x 9 posts 2 m apart from (10, 0, -8); a level plateau at 3 m in its middle,
    // lower towards +x and higher towards +z, so a swapped grid shows.
    std::vector<float> heights(81);
    for (int z = 0; z < 9; ++z)
        for (int xi = 0; xi < 9; ++xi)
            heights[z * 9 + xi] =
                (xi >= 2 && xi <= 6 && z >= 2 && z <= 6) ? 3.0f : 1.0f + 0.5f * z - 0.1f * xi;
    GameObject* terrain = GameObject::create("Terrain");
    terrain->transform()->setPosition({10, 0, -8});
    auto* tc = terrain->addComponent<TerrainCollider>();
    tc->setHeights(9, 9, heights, {2.0f, 2.0f});
    EXPECT_FLOAT_EQ(tc->sampleHeight(8, 8), 3.0f);
    EXPECT_FLOAT_EQ(tc->sampleHeight(16, 2), heights[1 * 9 + 8]);

    GameObject* onMesh = box("OnMesh", {-30, 6, 0});
    GameObject* onTerrain = box("OnTerrain", {18, 6, 0});  // the plateau's middle
    steps(150);
    EXPECT_NEAR(onMesh->transform()->position().y, 2.5f, 0.015f);
    EXPECT_NEAR(onTerrain->transform()->position().y, 3.5f, 0.015f);
    EXPECT_NEAR(onTerrain->transform()->position().x, 18.0f, 0.01f);
    EXPECT_LT(glm::length(onTerrain->getComponent<Rigidbody>()->velocity()), 1e-2f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    ground("Ground", 0.0f);
    GameObject* pusher = box("Pusher", {0, 0.5f, 0}, glm::vec3(1, 1, 4));
    pusher->getComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* crate = box("Crate", {1.2f, 0.5f, 0});
    steps(10);
    for (int i = 0; i < 50; ++i) {
        pusher->transform()->setPosition({0.02f * float(i + 1), 0.5f, 0});
        steps(1);
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_GT(crate->transform()->position().x, 1.9f);  // pushed ahead of the pusher's face (at 1.5)
}

// A part taken off a body stays where it was let go, as a static collider, and the body flies on
// without it; put under another body, it moves with that one.
TEST_F(BodyTest, PartsTakenOffABodyLeaveIt) {
    GameObject* plane = box("Plane", {0, 10, 0});
    auto* rb = plane->getComponent<Rigidbody>();
    rb->setUseGravity(false);
    GameObject* wing = GameObject::create("Wing", plane->transform());
    wing->transform()->setLocalPosition({3, 0, 0});
    wing->addComponent<BoxCollider>(glm::vec3(2, 0.2f, 1));
    rb->setVelocity({0, 0, 5});
    steps(10);
    ASSERT_EQ(wing->getComponent<BoxCollider>()->attachedRigidbody(), rb);
    wing->transform()->setParent(nullptr);
    steps(10);
    EXPECT_EQ(wing->getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    const glm::vec3 at = wing->transform()->position();
    auto h = Physics::raycast({at.x, 20, at.z}, {0, -1, 0});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject(), wing);
    EXPECT_NEAR(h->point.y, 10.1f, 1e-4f);
    EXPECT_NEAR(plane->transform()->position().z, 2.0f, 1e-3f);  // 20 steps at 5 m/s

    GameObject* other = box("Other", {0, 30, 0});
    other->getComponent<Rigidbody>()->setUseGravity(false);
    other->getComponent<Rigidbody>()->setVelocity({0, 1, 0});
    wing->transform()->setParent(other->transform());
    steps(50);
    EXPECT_EQ(wing->getComponent<BoxCollider>()->attachedRigidbody(), other->getComponent<Rigidbody>());
    EXPECT_NEAR(wing->transform()->position().y, 11.0f, 1e-3f);
}
