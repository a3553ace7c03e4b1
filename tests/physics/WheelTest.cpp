// Wheel colliders on a three-wheeled body over flat static ground: settling without creep, bounce or
// hops, free rolling, motor, brake, steering, suspension travel, friction stiffness, and rays that pass
// through triggers.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/Transform.h"
#include "platform/physics/WheelCollider.h"

namespace {

constexpr float kMass = 1200.0f;     // kg
constexpr float kRadius = 0.3f;      // m
constexpr float kSpring = 60000.0f;  // N/m
constexpr float kDamper = 6000.0f;   // N*s/m
constexpr float kG = 9.81f;

}  // namespace

class WheelTest : public PhysicsTest {
  protected:
    struct Cart {
        GameObject* root = nullptr;
        Rigidbody* body = nullptr;
        WheelCollider* nose = nullptr;
        std::vector<WheelCollider*> wheels;  // nose first, then the two mains
    };

    // A tricycle: a hull box well clear of the ground, a steering nose wheel 2 m ahead of the centre of
    // mass and two main wheels 0.5 m behind it (the nose carries a fifth of the weight), like an
    // aircraft. `height` is the root's height; the wheels hang below it.
    Cart cart(const std::string& name, glm::vec3 at, float travel = 0.2f) {
        Cart c;
        c.root = GameObject::create(name);
        c.root->transform()->setPosition(at);
        GameObject* hull = GameObject::create(name + "Hull", c.root->transform());
        hull->addComponent<BoxCollider>(glm::vec3(2, 0.6f, 4), glm::vec3(0, 1.2f, 0));
        c.body = c.root->addComponent<Rigidbody>();
        c.body->setMass(kMass);
        c.body->setCenterOfMass({0, 1.0f, 0});
        const glm::vec3 places[] = {{0, 0.5f, 2.0f}, {-1.0f, 0.5f, -0.5f}, {1.0f, 0.5f, -0.5f}};
        for (int i = 0; i < 3; ++i) {
            GameObject* w = GameObject::create(name + (i == 0 ? "Nose" : "Main" + std::to_string(i)),
                                               c.root->transform());
            w->transform()->setLocalPosition(places[i]);
            auto* wc = w->addComponent<WheelCollider>();
            wc->setRadius(kRadius);
            wc->setSuspensionDistance(travel);
            wc->setSuspensionSpring({kSpring, kDamper, 0.5f});
            c.wheels.push_back(wc);
        }
        c.nose = c.wheels[0];
        return c;
    }

    static void setAll(const Cart& c, float motor, float brake) {
        for (WheelCollider* w : c.wheels) {
            w->setMotorTorque(motor);
            w->setBrakeTorque(brake);
        }
    }
    static bool allGrounded(const Cart& c) {
        return std::all_of(c.wheels.begin(), c.wheels.end(),
                           [](WheelCollider* w) { return w->isGrounded(); });
    }
    // Where the root rests: the wheel centre at full compression sits 0.5 m above the root, and the
    // spring holds it at (target * travel + load / k) of compression.
    static float restHeight(float travel, float load) {
        return kRadius + travel - (0.5f * travel + load / kSpring) - 0.5f;
    }
};

// Spawned at its rest height or dropped from a little above it, the body settles on its wheels and
// then stands still: no creep, no bounce, no jitter, and no wheel ever leaves the ground once down.
TEST_F(WheelTest, SettlesAndStandsStillWithoutHopping) {
    ground();
    const float mainLoad = 0.4f * kMass * kG;
    const float drops[] = {0.0f, 0.05f, 0.2f, 0.5f};
    std::vector<Cart> carts;
    float x = -30.0f;
    for (float drop : drops) {
        carts.push_back(
            cart("Cart" + std::to_string(int(drop * 100)), {x, restHeight(0.2f, mainLoad) + drop, 0}));
        x += 15.0f;
    }
    std::vector<int> landedAt(carts.size(), -1);
    std::vector<int> airborneAfterLanding(carts.size(), 0);
    // After the deepest point of the landing, how high the body rebounds.
    std::vector<float> lowest(carts.size(), 1e9f), rebound(carts.size(), -1e9f);
    for (int step = 0; step < 250; ++step) {  // 5 s
        steps(1);
        for (size_t i = 0; i < carts.size(); ++i) {
            if (landedAt[i] < 0 && allGrounded(carts[i])) landedAt[i] = step;
            if (landedAt[i] >= 0 && !allGrounded(carts[i])) ++airborneAfterLanding[i];
            if (landedAt[i] < 0) continue;
            const float y = carts[i].root->transform()->position().y;
            if (y < lowest[i]) {
                lowest[i] = y;
                rebound[i] = y;
            }
            rebound[i] = std::max(rebound[i], y);
        }
    }
    std::vector<glm::vec3> settled;
    settled.reserve(carts.size());
    for (const Cart& c : carts) settled.push_back(c.body->worldCenterOfMass());
    float worstSpeed = 0.0f;
    for (int step = 0; step < 150; ++step) {  // 3 s more
        steps(1);
        for (const Cart& c : carts) worstSpeed = std::max(worstSpeed, glm::length(c.body->velocity()));
    }
    EXPECT_LT(worstSpeed, 1e-3f);
    for (size_t i = 0; i < carts.size(); ++i) {
        const Cart& c = carts[i];
        SCOPED_TRACE(c.root->name());
        EXPECT_GE(landedAt[i], 0);
        EXPECT_EQ(airborneAfterLanding[i], 0);
        const glm::vec3 p = c.body->worldCenterOfMass();
        EXPECT_LT(glm::length(p - settled[i]), 1e-3f);  // 3 s without creeping a millimetre
        // It came straight down: the centre of mass has not wandered.
        EXPECT_NEAR(p.x, -30.0f + 15.0f * float(i), 2e-3f);
        EXPECT_NEAR(p.z, 0.0f, 2e-3f);
        // The springs hold the target point plus the load's deflection (the nose carries a fifth).
        EXPECT_NEAR(c.wheels[1]->compression(), 0.1f + mainLoad / kSpring, 2e-3f);
        EXPECT_NEAR(c.wheels[2]->compression(), 0.1f + mainLoad / kSpring, 2e-3f);
        EXPECT_NEAR(c.nose->compression(), 0.1f + 0.5f * mainLoad / kSpring, 2e-3f);
        // Well damped: from the deepest point of the landing it rises back to its rest height, with an
        // overshoot of a fraction of the dip.
        const float rest = c.root->transform()->position().y;
        EXPECT_LT(rebound[i] - rest, 0.002f + 0.2f * (rest - lowest[i]));
        // The wheels carry the weight: about a fifth on the nose.
        float total = 0.0f;
        for (WheelCollider* w : c.wheels) {
            WheelHit hit;
            ASSERT_TRUE(w->getGroundHit(hit));
            EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
            total += hit.force;
        }
        EXPECT_NEAR(total, kMass * kG, 0.01f * kMass * kG);
        WheelHit nose;
        c.nose->getGroundHit(nose);
        EXPECT_NEAR(nose.force, 0.2f * kMass * kG, 0.03f * kMass * kG);
    }
}

TEST_F(WheelTest, RollsFreelyWithoutBrakeAndStraight) {
    ground();
    Cart c = cart("Cart", {0, restHeight(0.2f, 0.4f * kMass * kG), -50});
    steps(50);
    c.body->setVelocity({0, 0, 8});
    steps(100);  // 2 s
    const glm::vec3 v = c.body->velocity();
    EXPECT_NEAR(v.z, 8.0f, 0.05f);
    EXPECT_NEAR(v.x, 0.0f, 0.01f);
    EXPECT_NEAR(c.root->transform()->position().x, 0.0f, 0.01f);
    EXPECT_TRUE(allGrounded(c));
    // The wheels turn with the ground: v / r.
    EXPECT_NEAR(c.wheels[1]->rpm(), 8.0f / kRadius * 60.0f / 6.28318531f, 1.0f);
}

TEST_F(WheelTest, MotorTorqueAcceleratesAndBrakeTorqueStops) {
    ground();
    Cart c = cart("Cart", {0, restHeight(0.2f, 0.4f * kMass * kG), -80});
    steps(50);
    // 300 N*m on each of three wheels of 0.3 m: 3000 N on 1200 kg.
    setAll(c, 300.0f, 0.0f);
    steps(50);
    EXPECT_NEAR(c.body->velocity().z, 2.5f, 0.1f);
    EXPECT_TRUE(allGrounded(c));
    steps(150);
    const float fast = c.body->velocity().z;
    EXPECT_NEAR(fast, 10.0f, 0.4f);

    // Brake: 600 N*m a wheel is 6000 N, within the tyres' grip: 5 m/s^2.
    setAll(c, 0.0f, 600.0f);
    const float startZ = c.root->transform()->position().z;
    int stoppedAt = -1;
    for (int step = 0; step < 150; ++step) {
        steps(1);
        if (stoppedAt < 0 && std::fabs(c.body->velocity().z) < 1e-3f) stoppedAt = step;
    }
    ASSERT_GE(stoppedAt, 0);
    const float stopDistance = c.root->transform()->position().z - startZ;
    EXPECT_NEAR(stopDistance, fast * fast / (2.0f * 6000.0f / kMass), 0.15f * stopDistance);
    // Held by the brake it stays put, and it never rolled backwards.
    const glm::vec3 held = c.root->transform()->position();
    steps(100);
    EXPECT_LT(glm::length(c.root->transform()->position() - held), 1e-3f);
    EXPECT_GE(c.root->transform()->position().z - startZ, stopDistance - 1e-3f);
}

// Forward friction stiffness 0: the tyre passes no force along its rolling direction, so neither the
// motor nor the brake act and the body rolls on; it still grips sideways.
TEST_F(WheelTest, ZeroForwardStiffnessLetsTheWheelRollFreely) {
    ground();
    Cart c = cart("Cart", {0, restHeight(0.2f, 0.4f * kMass * kG), -50});
    for (WheelCollider* w : c.wheels) {
        WheelFrictionCurve curve = w->forwardFriction();
        curve.stiffness = 0.0f;
        w->setForwardFriction(curve);
    }
    steps(50);
    c.body->setVelocity({0, 0, 6});
    setAll(c, 0.0f, 5000.0f);
    steps(100);
    EXPECT_NEAR(c.body->velocity().z, 6.0f, 0.05f);
    setAll(c, 800.0f, 0.0f);
    steps(50);
    EXPECT_NEAR(c.body->velocity().z, 6.0f, 0.05f);
}

// A positive steering angle turns the body to the right (its heading grows).
TEST_F(WheelTest, SteeringTheNoseWheelTurnsTheBody) {
    ground();
    struct Case {
        float angle;  // degrees
        int turn;     // sign of the heading change
    } cases[] = {{20.0f, 1}, {-20.0f, -1}, {0.0f, 0}};
    float x = -40.0f;
    std::vector<Cart> carts;
    for (const Case& k : cases) {
        carts.push_back(
            cart("Cart" + std::to_string(int(k.angle)), {x, restHeight(0.2f, 0.4f * kMass * kG), 0}));
        x += 40.0f;
    }
    steps(50);
    for (size_t i = 0; i < carts.size(); ++i) {
        carts[i].body->setVelocity({0, 0, 5});
        carts[i].nose->setSteerAngle(cases[i].angle);
    }
    steps(100);
    for (size_t i = 0; i < carts.size(); ++i) {
        const glm::vec3 forward = carts[i].root->transform()->forward();
        const float headingChange = std::atan2(forward.x, forward.z) * 57.2957795f;
        SCOPED_TRACE(cases[i].angle);
        if (cases[i].turn == 0) {
            EXPECT_NEAR(headingChange, 0.0f, 0.05f);
        } else {
            EXPECT_GT(headingChange * float(cases[i].turn), 20.0f);
            // The body goes where it points: little side slip at walking pace.
            const glm::vec3 v = carts[i].body->velocity();
            EXPECT_GT(glm::dot(glm::normalize(v), forward), 0.99f);
        }
        EXPECT_TRUE(allGrounded(carts[i]));
    }
}

// A longer suspension travel holds the body higher; the spring settles at its target point plus the
// load's deflection.
TEST_F(WheelTest, SuspensionDistanceSetsTheRideHeight) {
    ground();
    const float mainLoad = 0.4f * kMass * kG;
    Cart shortTravel = cart("Short", {-10, restHeight(0.2f, mainLoad), 0}, 0.2f);
    Cart longTravel = cart("Long", {10, restHeight(0.4f, mainLoad), 0}, 0.4f);
    steps(200);
    EXPECT_NEAR(longTravel.root->transform()->position().y - shortTravel.root->transform()->position().y,
                0.1f, 0.01f);
    EXPECT_NEAR(longTravel.wheels[1]->compression(), 0.2f + mainLoad / kSpring, 0.01f);
    EXPECT_NEAR(shortTravel.wheels[1]->compression(), 0.1f + mainLoad / kSpring, 0.01f);
    // The visual wheel sits on the ground.
    glm::vec3 p;
    glm::quat q;
    longTravel.wheels[1]->getWorldPose(p, q);
    EXPECT_NEAR(p.y, kRadius, 0.01f);
}

// The sea is a trigger: wheels look through it to the ground, while the body's colliders hear of it.
TEST_F(WheelTest, WheelRaysIgnoreTriggers) {
    ground();
    GameObject* sea = GameObject::create("WaterCollider");
    sea->transform()->setPosition({0, 0.5f, 0});
    sea->addComponent<BoxCollider>(glm::vec3(100, 1.0f, 100))->setIsTrigger(true);
    Cart c = cart("Cart", {0, restHeight(0.2f, 0.4f * kMass * kG) + 0.05f, 0});
    auto* log = c.root->addComponent<ContactLog>();
    steps(100);
    EXPECT_TRUE(allGrounded(c));
    WheelHit hit;
    ASSERT_TRUE(c.nose->getGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    EXPECT_EQ(log->entersWith("WaterCollider"), 1);
    EXPECT_GT(log->staysWith("WaterCollider"), 90);
}

TEST_F(WheelTest, InTheAirTheWheelSpinsByItsMotorAndBrake) {
    Cart c = cart("Cart", {0, 100, 0});
    c.body->setUseGravity(false);
    setAll(c, 10.0f, 0.0f);
    steps(10);
    EXPECT_FALSE(c.nose->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(c.nose->getGroundHit(hit));
    EXPECT_GT(c.nose->rpm(), 0.0f);
    EXPECT_NEAR(c.nose->compression(), 0.0f, 1e-6f);
    setAll(c, 0.0f, 1000.0f);
    steps(5);
    EXPECT_EQ(c.nose->rpm(), 0.0f);
    // Wheels push nothing while airborne.
    EXPECT_LT(glm::length(c.body->velocity()), 1e-6f);
}

// An aircraft's gear: stiff springs on 0.1 m of travel, the nose wheel far ahead of the centre of mass.
// Spawned up to 2 m above the runway (as the game does), it lands on its stops without bouncing or
// rearing up, every wheel stays down from the first touch, and it comes to rest.
TEST_F(WheelTest, StiffShortGearDroppedOnItsStopsNeitherBouncesNorRears) {
    ground("Runway", 0.0f, {60, 1, 1000});
    for (float drop : {0.02f, 0.5f, 2.0f}) {
        SCOPED_TRACE(drop);
        GameObject* root = GameObject::create("Plane");
        root->transform()->setPosition({0, drop, 0});
        GameObject* hull = GameObject::create("Fuselage", root->transform());
        hull->addComponent<BoxCollider>(glm::vec3(1.2f, 1.4f, 4.84f), glm::vec3(0, 1.55f, 1.056f));
        auto* body = root->addComponent<Rigidbody>();
        body->setMass(1400.0f);
        body->setAngularDrag(3.0f);
        body->setInertiaTensor({5247, 8285, 3797});
        body->setCenterOfMass({0, 1.48f, 0});
        std::vector<WheelCollider*> wheels;
        for (glm::vec3 at :
             {glm::vec3(0, 0.35f, 2.64f), glm::vec3(-1.2f, 0.35f, -0.44f), glm::vec3(1.2f, 0.35f, -0.44f)}) {
            GameObject* w = GameObject::create("Wheel", root->transform());
            w->transform()->setLocalPosition(at);
            auto* wc = w->addComponent<WheelCollider>();
            wc->setRadius(0.3f);
            wc->setSuspensionDistance(0.1f);
            wc->setSuspensionSpring({235440.0f, 11885.0f, 0.5f});
            wheels.push_back(wc);
        }
        auto down = [&] {
            return std::all_of(wheels.begin(), wheels.end(),
                               [](WheelCollider* w) { return w->isGrounded(); });
        };
        bool landed = false;
        int airborneSteps = 0;
        float worstPitch = 0.0f, worstRise = 0.0f;
        for (int step = 0; step < 200; ++step) {
            steps(1);
            landed = landed || down();
            if (!landed) continue;
            airborneSteps += !down();
            const glm::vec3 f = root->transform()->forward();
            worstPitch = std::max(worstPitch, std::fabs(std::asin(f.y)) * 57.2957795f);
            worstRise = std::max(worstRise, body->velocity().y);
        }
        EXPECT_TRUE(landed);
        EXPECT_EQ(airborneSteps, 0);
        EXPECT_LT(worstPitch, 1.5f);
        EXPECT_LT(worstRise, 0.6f);  // m/s: pushed back up by its springs, never thrown
        const glm::vec3 rest = body->worldCenterOfMass();
        steps(100);
        EXPECT_LT(glm::length(body->worldCenterOfMass() - rest), 1e-3f);
        GameObject::destroy(root);
        steps(1);
    }
}

// On a 6 degree slope the brakes hold the body where it stands; released, it rolls down. Standing
// across the slope, the tyres' side grip holds it without brakes.
TEST_F(WheelTest, BrakesHoldOnASlope) {
    GameObject* slope = ground("Slope", 0.0f, {100, 2, 400});
    slope->transform()->setEulerAngles({-6, 0, 0});  // rising towards +z
    Cart c = cart("Cart", {0, restHeight(0.2f, 0.4f * kMass * kG) + 0.05f, 0});
    c.root->transform()->setEulerAngles({-6, 0, 0});
    setAll(c, 0.0f, 2000.0f);
    Cart across = cart("Across", {-30, restHeight(0.2f, 0.4f * kMass * kG) + 0.05f, 0});
    across.root->transform()->setRotation(slope->transform()->rotation() *
                                          glm::angleAxis(1.57079633f, glm::vec3(0, 1, 0)));
    steps(100);
    const glm::vec3 held = c.body->worldCenterOfMass();
    const glm::vec3 heldAcross = across.body->worldCenterOfMass();
    steps(150);
    EXPECT_LT(glm::length(c.body->worldCenterOfMass() - held), 2e-3f);
    EXPECT_LT(glm::length(across.body->worldCenterOfMass() - heldAcross), 2e-3f);
    EXPECT_TRUE(allGrounded(c));
    EXPECT_TRUE(allGrounded(across));
    setAll(c, 0.0f, 0.0f);
    steps(50);
    // Free, it rolls down at g sin 6 degrees.
    EXPECT_NEAR(c.body->velocity().z, -kG * std::sin(6.0f / 57.2957795f) * 1.0f, 0.1f);
}
