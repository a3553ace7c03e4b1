// Ground handling and crash rules of PlaneScript with real Bullet bodies and contacts: water, touch-downs
// on runway and terrain at and beyond each limit, hits in the air and on the ground, detector volumes,
// one crash per aircraft, the 0.2 s end, the lasting brake torque and nose-wheel steering.
#include <cmath>

#include "FlightFixture.h"
#include "platform/physics/Collision.h"

using Reason = GameManager::DeathReason;

class GroundAndCrashTest : public FlightTest {
  protected:
    // An airborne aircraft 6 m above a ground box centred under it, held at `velocity` (m/s) until it
    // is grounded or damaged; returns the steps it took.
    int descendOnto(const std::string& layer, const std::string& name, const glm::vec3& velocity) {
        makeGround(name, layer, {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 4000.0f});
        plane = makePlane({0.0f, 100.0f, 0.0f});
        takeToAir(plane, {0.0f, 6.0f, 0.0f});
        pace->velocity = velocity;
        pace->active = true;
        const int steps = stepUntil([&] { return plane->grounded() || plane->damaged(); });
        pace->active = false;
        return steps;
    }
    TestPlaneScript* plane = nullptr;
};

TEST_F(GroundAndCrashTest, TouchdownLimitsOnRunwayAndTerrain) {
    struct Case {
        const char* layer;
        float forward, sink;  // m/s at the touch-down
        bool crash;
        Reason reason;
    };
    // Runway: 65 m/s and 8 m/s of sink; elsewhere 55 m/s and 12 m/s (the defaults).
    const Case cases[] = {
        {"Runway", 60.0f, 5.0f, false, Reason::UNKOWN},
        {"Runway", 64.5f, 7.9f, false, Reason::UNKOWN},
        {"Runway", 70.0f, 5.0f, true, Reason::BAD_LANDING_RUNWAY},
        {"Runway", 30.0f, 9.0f, true, Reason::BAD_LANDING_RUNWAY},
        {"Default", 50.0f, 10.0f, false, Reason::UNKOWN},
        {"Default", 50.0f, 11.9f, false, Reason::UNKOWN},
        {"Default", 50.0f, 13.0f, true, Reason::BAD_LANDING},
        {"Default", 56.0f, 2.0f, true, Reason::BAD_LANDING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.forward << " m/s, sink " << c.sink);
        ASSERT_GE(descendOnto(c.layer, "Ground", {0.0f, -c.sink, c.forward}), 0);
        EXPECT_EQ(plane->damaged(), c.crash);
        EXPECT_EQ(plane->currentDeathReason(), c.reason);
        EXPECT_TRUE(plane->grounded());  // grounded also after a crash
        EXPECT_EQ(countObjects("CrashEffect"), c.crash ? 1 : 0);
        if (c.crash && c.reason == Reason::BAD_LANDING_RUNWAY) {
            EXPECT_EQ(countLog("destroyed because of wheel collision with runway"), 1);
        }
        if (c.crash && c.reason == Reason::BAD_LANDING) {
            EXPECT_EQ(countLog("destroyed because of wheel collision with other object " +
                               fmt::format("{}", c.sink)),
                      1);
        }
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        Log::clearRecent();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(GroundAndCrashTest, FastWaterImpactCrashesWithTheSplashEffect) {
    makeGround("WaterCollider", "Default", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 4000.0f}, true);
    plane = makePlane({0.0f, 100.0f, 0.0f});
    takeToAir(plane, {0.0f, 6.0f, 0.0f});
    pace->velocity = {0.0f, -5.0f, 24.5f};  // 25 m/s
    pace->active = true;
    ASSERT_GE(stepUntil([&] { return plane->damaged(); }), 0);
    EXPECT_EQ(plane->currentDeathReason(), Reason::WATER_CRASH);
    EXPECT_EQ(countObjects("WaterEffect"), 1);
    EXPECT_EQ(countObjects("CrashEffect"), 0);
    EXPECT_EQ(plane->gameObject()->layerName(), "PlayerDamaged");
    EXPECT_EQ(world.find("Fuselage")->layerName(), "PlayerDamaged");
}

TEST_F(GroundAndCrashTest, SlowWaterContactKeepsFlyingForTheEndDelayThenReportsWater) {
    makeGround("WaterCollider", "Default", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 4000.0f}, true);
    plane = makePlane({0.0f, 100.0f, 0.0f});
    takeToAir(plane, {0.0f, 6.0f, 0.0f});
    pace->velocity = {0.0f, -5.0f, 14.1f};  // 15 m/s
    pace->active = true;
    ASSERT_GE(stepUntil([&] { return plane->gameObject()->layerName() == "PlayerDamaged"; }), 0);
    pace->active = false;
    EXPECT_FALSE(plane->damaged());  // no effect, and the flight model runs on
    EXPECT_EQ(countObjects("WaterEffect") + countObjects("CrashEffect"), 0);
    const float contactZ = plane->transform()->position().z;
    const int deathsBefore = GameManager::instance().deathCount();
    world.simulate(0.1f, Time::kFixedDeltaTime);
    EXPECT_GT(plane->transform()->position().z, contactZ + 1.0f);  // still moving
    EXPECT_EQ(GameManager::instance().deathCount(), deathsBefore);
    world.simulate(0.15f, Time::kFixedDeltaTime);
    EXPECT_EQ(GameManager::instance().deathCount(), deathsBefore + 1);
    EXPECT_EQ(GameManager::instance().lastDeathReason(), Reason::WATER);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(plane->currentDeathReason(), Reason::WATER);
}

TEST_F(GroundAndCrashTest, DetectorVolumeNeitherCrashesNorGrounds) {
    makeGround("Detector", "PlayerDetector", {0.0f, 3.0f, 40.0f}, {50.0f, 20.0f, 20.0f}, true);
    plane = makePlane({0.0f, 100.0f, 0.0f});
    takeToAir(plane, {0.0f, 3.0f, 0.0f});
    pace->velocity = {0.0f, -9.0f, 70.0f};  // beyond every touch-down limit
    pace->active = true;
    // Looked at after every step: a wrong grounding shows in the step the aircraft enters the volume
    // (the sink ends any grounding soon after, so a look at the end would miss it).
    int stepsInside = 0;
    for (int step = 0; step < 50; ++step) {
        world.frame(Time::kFixedDeltaTime);
        const float z = plane->transform()->position().z;
        stepsInside += z > 25.0f && z < 55.0f;
        ASSERT_FALSE(plane->grounded()) << "step " << step << " at z " << z;
        ASSERT_FALSE(plane->damaged()) << "step " << step << " at z " << z;
    }
    EXPECT_GT(stepsInside, 0);
    EXPECT_GT(plane->transform()->position().z, 60.0f);  // through and out again
    EXPECT_EQ(plane->gameObject()->layerName(), "Player");
}

TEST_F(GroundAndCrashTest, BuildingHitsInTheAirAndOnTheGround) {
    struct Case {
        bool airborne;
        float speed;  // m/s into the wall
        bool crash;
        Reason reason;
    };
    // Air: fatal above 0.7 x 40 = 28 m/s; ground: above 40 m/s.
    const Case cases[] = {{false, 35.0f, false, Reason::UNKOWN},
                          {false, 45.0f, true, Reason::HIT_CRASH_ON_GROUND},
                          {true, 30.0f, true, Reason::HIT_CRASH_IN_AIR},
                          {true, 25.0f, false, Reason::UNKOWN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.airborne ? "air " : "ground ") << c.speed);
        makeGround("Building", "Default", {0.0f, 20.0f, 30.0f}, {40.0f, 40.0f, 10.0f});
        plane = makePlane({0.0f, 10.0f, 0.0f});
        if (c.airborne) takeToAir(plane, {0.0f, 20.0f, 0.0f});
        pace->velocity = {0.0f, 0.0f, c.speed};
        pace->active = true;
        // The nose meets the wall after about 22 m; 60 steps cover that at every speed here.
        stepUntil([&] { return plane->damaged(); }, 60);
        EXPECT_EQ(plane->damaged(), c.crash);
        EXPECT_EQ(plane->currentDeathReason(), c.reason);
        EXPECT_TRUE(plane->grounded());  // every collision grounds
        // One line per crashing contact point of the body collider (a box meets a wall at several).
        const int lines = countLog("destroyed because of plane collision with other object");
        if (c.crash)
            EXPECT_GE(lines, 1);
        else
            EXPECT_EQ(lines, 0);
        EXPECT_EQ(countObjects("CrashEffect"), c.crash ? 1 : 0);
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        Log::clearRecent();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(GroundAndCrashTest, ASinkBeyondTheLimitCrashesTheBodySlowOrNot) {
    // The body meets flat ground at 5 m/s forward: far below both hit speeds (28 m/s in the air, 40 on
    // the ground), so only the sink (limit 8 m/s) decides, in the air and on the ground.
    struct Case {
        bool grounded;  // grounded just above the ground, so the grounding lasts to the hit
        float sink;     // m/s
        bool crash;
        Reason reason;
    };
    const Case cases[] = {{false, 10.0f, true, Reason::HIT_CRASH_IN_AIR},
                          {false, 6.0f, false, Reason::UNKOWN},
                          {true, 10.0f, true, Reason::HIT_CRASH_ON_GROUND},
                          {true, 6.0f, false, Reason::UNKOWN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.grounded ? "grounded, sink " : "in the air, sink ") << c.sink);
        makeGround("Ground", "Default", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
        plane = makePlane({0.0f, 100.0f, 0.0f});
        // The body's underside is 1.5 m above the root: 4 m clear of the ground, or 0.3 m with the gear
        // volume in the ground already.
        plane->transform()->setPosition({0.0f, c.grounded ? -1.2f : 2.5f, 0.0f});
        body->setVelocity(glm::vec3(0.0f));
        if (c.grounded) plane->setIsGrounded();
        pace->velocity = {0.0f, -c.sink, 5.0f};
        pace->active = true;
        stepUntil([&] { return plane->damaged() || countLog("plane collision") > 0; }, 60);
        world.simulate(0.1f, Time::kFixedDeltaTime);
        EXPECT_EQ(plane->damaged(), c.crash);
        EXPECT_EQ(plane->currentDeathReason(), c.reason);
        for (GameObject* o : world.objects()) GameObject::destroy(o);
        world.flushDestroys();
        Log::clearRecent();
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }
}

TEST_F(GroundAndCrashTest, TwoCrashContactsInOneStepGiveOneEffectAndOneReport) {
    // Two buildings side by side, met by the fuselage in the same step.
    makeGround("BuildingA", "Default", {-3.0f, 20.0f, 30.0f}, {5.0f, 40.0f, 10.0f});
    makeGround("BuildingB", "Default", {3.0f, 20.0f, 30.0f}, {5.0f, 40.0f, 10.0f});
    plane = makePlane({0.0f, 10.0f, 0.0f});
    takeToAir(plane, {0.0f, 20.0f, 0.0f});
    pace->velocity = {0.0f, 0.0f, 35.0f};
    pace->active = true;
    ASSERT_GE(stepUntil([&] { return plane->damaged(); }), 0);
    pace->active = false;
    world.simulate(0.5f, Time::kFixedDeltaTime);
    EXPECT_EQ(countObjects("CrashEffect"), 1);
    EXPECT_EQ(GameManager::instance().deathCount(), 1);
    EXPECT_EQ(GameManager::instance().lastDeathReason(), Reason::HIT_CRASH_IN_AIR);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(GroundAndCrashTest, CrashEndsTwoTenthsOfASecondLater) {
    plane = makePlane({0.0f, 10.0f, 0.0f});
    plane->doDestroy(1);
    plane->doDestroy(1);  // a second crash does nothing
    EXPECT_EQ(countObjects("CrashEffect"), 1);
    world.simulate(0.16f, Time::kFixedDeltaTime);
    EXPECT_EQ(GameManager::instance().deathCount(), 0);
    EXPECT_NE(body->constraints(), RigidbodyConstraints::FreezeAll);
    world.simulate(0.06f, Time::kFixedDeltaTime);
    EXPECT_EQ(GameManager::instance().deathCount(), 1);
    EXPECT_EQ(GameManager::instance().lastDeathReason(), Reason::UNKOWN);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(GroundAndCrashTest, BrakeTorqueStaysAfterReleaseUntilTheMotorEngages) {
    PlaneOptions o;
    o.wheels = true;
    plane = makePlane({0.0f, 10.0f, 0.0f}, o);  // grounded from creation, held in place
    ASSERT_EQ(plane->wheels.wheelColliders.size(), 2u);
    const float brake = 700.0f * body->mass() * 0.35f;
    pace->active = true;
    pace->velocity = {0.0f, 0.0f, 50.0f};  // rolling out after landing, above the lift speed
    InputManager::groundBrake = true;
    world.frame(Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) {
        EXPECT_EQ(w->brakeTorque(), brake);
        EXPECT_EQ(w->motorTorque(), 0.0f);
        EXPECT_EQ(w->forwardFriction().stiffness, 1.0f);
    }
    InputManager::groundBrake = false;
    world.simulate(0.5f, Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) EXPECT_EQ(w->brakeTorque(), brake);
    // Slow, but the throttle below 0.07: still braked.
    pace->velocity = {0.0f, 0.0f, 10.0f};
    InputManager::forward = 0.05f;
    world.simulate(0.2f, Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) EXPECT_EQ(w->brakeTorque(), brake);
    // The motor replaces it; then the motor stops and the wheels roll freely (stiffness 0).
    InputManager::forward = 0.5f;
    world.frame(Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) {
        EXPECT_EQ(w->brakeTorque(), 0.0f);
        EXPECT_EQ(w->motorTorque(), 1.0f * body->mass() * 0.5f);
    }
    InputManager::forward = 0.0f;
    world.frame(Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) {
        EXPECT_EQ(w->motorTorque(), 0.0f);
        EXPECT_EQ(w->forwardFriction().stiffness, 0.0f);
    }
    // Reverse drives backward at full wheel torque.
    InputManager::reverse = 1.0f;
    world.frame(Time::kFixedDeltaTime);
    for (WheelCollider* w : plane->wheels.wheelColliders) EXPECT_EQ(w->motorTorque(), -1.0f * body->mass());
}

TEST_F(GroundAndCrashTest, NoseWheelSteeringShrinksWithSpeed) {
    struct Case {
        float speed;  // m/s
        bool gear;
        float angle;  // degrees, of the 40 at full rudder
    };
    const Case cases[] = {{3.0f, true, 40.0f},
                          {7.0f, true, 40.0f},
                          {14.0f, true, 20.0f},
                          {30.0f, true, 0.0f},
                          {3.0f, false, 0.0f}};
    PlaneOptions o;
    o.wheels = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s, gear " << c.gear);
        plane = makePlane({0.0f, 10.0f, 0.0f}, o);
        WheelCollider* nose = plane->wheels.rotationWheelCollider;
        ASSERT_NE(nose, nullptr);
        // Start from full steering, so the straightening at 30 m/s shows.
        plane->rotateFrontWheel(40.0f);
        InputManager::rudder = 1.0f;
        InputManager::landingGear = c.gear;
        pace->velocity = {0.0f, 0.0f, c.speed};
        pace->active = true;
        world.frame(Time::kFixedDeltaTime);
        const float expected = c.gear ? c.angle : 40.0f;  // with the gear up the wheel is left alone
        EXPECT_NEAR(nose->steerAngle(), expected, 0.05f);
        const float visual = plane->wheels.rotationWheel->transform()->localEulerAngles().y;
        EXPECT_NEAR(std::remainder(visual - expected, 360.0f), 0.0f, 0.05f);
        GameObject::destroy(plane->gameObject());
        world.flushDestroys();
    }
}

TEST_F(GroundAndCrashTest, MissingWheelsAndZeroRecordsAreNamedAndNeverCrash) {
    world.beginBuild();
    GameObject* root = GameObject::create("Bare");
    Rigidbody* rb = root->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    GameObject::create("Fuselage", root->transform())->addComponent<BoxCollider>(glm::vec3(1.0f));
    auto* bare = root->addComponent<PlaneScript>();
    world.endBuild();
    EXPECT_EQ(countLog("'Bare': PlaneScript record Wheels is all zero"), 1);
    EXPECT_EQ(countLog("'Bare': PlaneScript record Controls is all zero"), 1);
    EXPECT_EQ(countLog("'Bare': PlaneScript record DragSettings is all zero"), 1);
    InputManager::forward = 0.5f;
    InputManager::groundBrake = true;
    InputManager::rudder = 1.0f;
    world.simulate(0.5f, Time::kFixedDeltaTime);
    EXPECT_FALSE(bare->damaged());
    EXPECT_TRUE(bare->wheels.wheelColliders.empty());
}
