// The force model of PlaneScript on a real body: torque thresholds, thrust factors and their smoothing,
// lift, drag, wind, and the nose-down assist with its log line.
#include <cmath>

#include "FlightFixture.h"

namespace {
constexpr float kFrame = 1.0f / 45.0f;
}

class FlightModelTest : public FlightTest {
  protected:
    // An airborne aircraft 300 m up, level, heading +z.
    TestPlaneScript* airborne() {
        TestPlaneScript* p = makePlane({0.0f, 0.0f, 0.0f});
        p->controls.pitchSensitivity = 1.0f;
        takeToAir(p, {0.0f, 300.0f, 0.0f});
        return p;
    }
    // The thrust factor of one physics step at this speed: the step's first follow out of 0 closes
    // 0.035/s x 0.02 s of the gap to the target (400 kN at full throttle).
    float thrustFactorOfOneStep(PlaneScript* p, float speed) {
        pace->velocity = math::kForward * speed;
        pace->active = true;
        world.frame(Time::kFixedDeltaTime);
        pace->active = false;
        return p->thrustValue() / (400.0f * 1000.0f * 0.035f * Time::kFixedDeltaTime);
    }
};

TEST_F(FlightModelTest, ControlTorqueThresholdsAtTenAndFifteenMetresPerSecond) {
    struct Case {
        float speed;
        bool controls;  // roll/pitch/rudder torque present
        bool assist;    // nose-down assist torque present (its conditions hold in every case, and it logs)
    };
    const Case cases[] = {
        {10.0f, false, false}, {12.0f, false, true}, {15.0f, true, true}, {30.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        TestPlaneScript* p = airborne();
        InputManager::forward = 0.0f;  // little throttle: the assist may act
        body->setVelocity(math::kForward * c.speed);
        // The assist alone (no inputs): about the right axis, nose down.
        p->setInputs(0.0f, 0.0f, 0.0f);
        Log::clearRecent();
        p->updatePlaneRotation();
        const glm::vec3 assist = p->lastControlTorque();
        EXPECT_EQ(glm::length(assist) > 0.0f, c.assist);
        EXPECT_EQ(countLog("nose downing based on slow engines"), 1);
        if (c.assist) {
            const float P = (std::clamp(c.speed, 10.0f, 50.0f) - 9.0f) * 100.0f * 1.0f * 10.0f;
            EXPECT_NEAR(assist.x, (2.0f * 40.0f / (c.speed + 1.0f)) * P * 0.1f, 1e-2f);
        }
        // Full roll input on top: only from 15 m/s on.
        p->setInputs(1.0f, 0.0f, 0.0f);
        p->updatePlaneRotation();
        const glm::vec3 rolled = p->lastControlTorque() - assist;
        EXPECT_EQ(std::fabs(rolled.z) > 0.0f, c.controls);
        if (c.controls) {
            EXPECT_NEAR(rolled.z, (std::min(c.speed, 50.0f) - 8.0f) * 100.0f * 10.0f, 1e-2f);
        }
        GameObject::destroy(p->gameObject());
        world.flushDestroys();
    }
}

TEST_F(FlightModelTest, NoseDownLineEveryStepTheAssistActs) {
    airborne();
    pace->velocity = math::kForward * 20.0f;
    pace->active = true;
    InputManager::forward = 0.2f;
    Log::clearRecent();
    const int before = physics->steps();
    world.simulate(0.2f, Time::kFixedDeltaTime);
    EXPECT_GE(physics->steps() - before, 9);
    EXPECT_EQ(countLog("nose downing based on slow engines"), physics->steps() - before);
    InputManager::forward = 0.5f;  // enough throttle: no assist
    Log::clearRecent();
    world.simulate(0.2f, Time::kFixedDeltaTime);
    EXPECT_EQ(countLog("nose downing based on slow engines"), 0);
}

TEST_F(FlightModelTest, ThrustOnTheGroundAndTheLowThrottleCut) {
    PlaneScript* p = makePlane({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(p->grounded());
    InputManager::forward = 0.3f;
    world.frame(Time::kFixedDeltaTime);
    const float thrust = p->thrustValue();
    EXPECT_GT(thrust, 0.0f);
    // Below 0.25 on the ground only the wheels drive: no thrust force, and the smoothed thrust stays
    // where it was (started away from 0, so a pull towards 0 shows).
    InputManager::forward = 0.2f;
    EXPECT_EQ(glm::length(p->getThrustForce()), 0.0f);
    EXPECT_EQ(p->thrustValue(), thrust);  // untouched, not pulled towards 0
    ASSERT_TRUE(p->grounded());
    // Below 0.07 the shared throttle is cut to 0 by the first physics step.
    InputManager::forward = 0.05f;
    world.frame(Time::kFixedDeltaTime);
    EXPECT_EQ(InputManager::forward, 0.0f);
}

TEST_F(FlightModelTest, AFixedGearIsAlwaysDown) {
    for (const bool retractable : {false, true}) {
        SCOPED_TRACE(retractable ? "retractable gear" : "fixed gear");
        PlaneOptions o;
        o.hasLandingGear = retractable;
        PlaneScript* p = makePlane({0.0f, 0.0f, 0.0f}, o);
        takeToAir(p, {0.0f, 300.0f, 0.0f});
        InputManager::landingGear = false;  // GEAR pressed
        world.frame(Time::kFixedDeltaTime);
        EXPECT_EQ(InputManager::landingGear, !retractable);
        // The gear that is down drags: side drag x1.5 with it.
        body->setVelocity({4.0f, 0.0f, 0.0f});
        EXPECT_NEAR(p->getRelativeSideForce().x, -4.0f * body->mass() * 0.7f * (retractable ? 1.0f : 1.5f),
                    1e-2f);
        GameObject::destroy(p->gameObject());
        world.flushDestroys();
        InputManager::landingGear = true;
    }
}

TEST_F(FlightModelTest, ThrustFadesWithHeightAndSpeedAndRampsFromStandstill) {
    struct Case {
        float height;  // m
        float speed;   // m/s
        float factor;  // of full thrust
    };
    // maxHeight 400, maxVelocity 120, ramp over the first half of the lift start (10 m/s).
    const Case cases[] = {{300.0f, 60.0f, 1.0f}, {800.0f, 60.0f, 0.125f}, {300.0f, 240.0f, 0.125f},
                          {300.0f, 4.0f, 0.5f},  {300.0f, 9.0f, 1.0f},    {300.0f, 0.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " m, " << c.speed << " m/s");
        InputManager::forward = 0.0f;  // no thrust while the aircraft is put in place
        PlaneScript* p = makePlane({0.0f, 0.0f, 0.0f});
        takeToAir(p, {0.0f, c.height, 0.0f});
        InputManager::forward = 1.0f;
        EXPECT_NEAR(thrustFactorOfOneStep(p, c.speed), c.factor, 1e-3f);
        GameObject::destroy(p->gameObject());
        world.flushDestroys();
    }
}

TEST_F(FlightModelTest, LiftFollowsSpeedFlapsAndTheThrottleStep) {
    struct Case {
        float speed, throttle, flaps, lift;  // lift in weights
    };
    const Case cases[] = {
        {40.0f, 0.5f, 0.0f, 0.9f * 0.55f},       {40.0f, 0.51f, 0.0f, 0.9f * 1.051f},
        {30.0f, 1.0f, 0.0f, 0.9f * 1.1f * 0.5f}, {20.0f, 1.0f, 0.0f, 0.0f},
        {60.0f, 1.0f, -1.0f, 1.2f * 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.speed << " m/s, throttle " << c.throttle << ", flaps " << c.flaps);
        PlaneScript* p = airborne();
        InputManager::forward = c.throttle;
        InputManager::flaps = c.flaps;
        body->setVelocity(math::kForward * c.speed);
        const float weight = body->mass() * glm::length(PhysicsWorld::gravity());
        const glm::vec3 up = p->getRelativeUpForce();
        EXPECT_NEAR(up.y / weight, c.lift, 1e-4f);
        GameObject::destroy(p->gameObject());
        world.flushDestroys();
    }
}

TEST_F(FlightModelTest, VerticalDampingSideAndBackDrag) {
    PlaneScript* p = airborne();
    const float m = body->mass();
    // Sinking 2 m/s: pushed up by 0.9 m per m/s; a small sink of 0.3 reads as rising and pushes down.
    body->setVelocity({0.0f, -2.0f, 0.0f});
    EXPECT_NEAR(p->getRelativeUpForce().y, 2.0f * m * 0.9f, 1e-2f);
    EXPECT_EQ(glm::length(p->getRelativeDownForce()), 0.0f);
    body->setVelocity({0.0f, -0.3f, 0.0f});
    EXPECT_NEAR(p->getRelativeDownForce().y, -0.3f * m * 0.9f, 1e-2f);
    // Side drag: gear down (x1.5) in the air.
    body->setVelocity({4.0f, 0.0f, 0.0f});
    EXPECT_NEAR(p->getRelativeSideForce().x, -4.0f * m * 0.7f * 1.5f, 1e-2f);
    // Back drag, flaps and gear down, airborne: coefficient 0.001 x m x 1.5 x 1.25, followed at 0.05/s,
    // so one physics step takes 0.05 x 0.02 of it.
    InputManager::flaps = -1.0f;
    pace->velocity = {0.0f, 0.0f, 50.0f};
    pace->active = true;
    world.frame(Time::kFixedDeltaTime);
    pace->active = false;
    EXPECT_NEAR(p->backDragValue(), 0.001f * m * 1.5f * 1.25f * 0.05f * 0.02f, 1e-7f);
    body->setVelocity({0.0f, 0.0f, 50.0f});
    const glm::vec3 back = p->getRelativeBackForce();
    EXPECT_NEAR(back.z, -0.2f * p->backDragValue() * 2500.0f, 1e-4f);
    // Standing or backward: none, and the coefficient keeps its value (away from 0 by now, so a pull
    // towards 0 shows).
    const float drag = p->backDragValue();
    ASSERT_GT(drag, 0.0f);
    for (const glm::vec3& v : {glm::vec3(0.0f, 0.0f, -3.0f), glm::vec3(0.0f)}) {
        body->setVelocity(v);
        EXPECT_EQ(glm::length(p->getRelativeBackForce()), 0.0f);
        EXPECT_EQ(p->backDragValue(), drag);
    }
}

TEST_F(FlightModelTest, WindIsAForceAndATorqueFortyTimesInTheAirAFiftiethOfThatOnTheGround) {
    DayTimeModel::instance().setWindForTests({1.0f, 0.0f, 0.0f});
    struct Case {
        bool inAir;
        float size;  // N and N*m
    };
    for (const Case& c : {Case{true, 40.0f}, Case{false, 0.8f}}) {
        SCOPED_TRACE(c.inAir ? "in the air" : "on the ground");
        PlaneScript* p = makePlane({0.0f, 0.0f, 0.0f});
        if (c.inAir) takeToAir(p, {0.0f, 300.0f, 0.0f});
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
        world.frame(Time::kFixedDeltaTime);  // one step: nothing else acts on a body at rest
        const float dt = Time::kFixedDeltaTime;
        EXPECT_NEAR(body->velocity().x, c.size / body->mass() * dt, 1e-6f);
        EXPECT_NEAR(body->angularVelocity().x, c.size / 1000.0f * dt, 1e-6f);
        GameObject::destroy(p->gameObject());
        world.flushDestroys();
    }
}

TEST_F(FlightModelTest, PublishesTheAircraftStateEveryFrameUntilDamaged) {
    PlaneScript* p = airborne();
    body->setVelocity({0.0f, 0.0f, 40.0f});
    InputManager::roll = 0.6f;
    world.frame(kFrame);
    EXPECT_NEAR(PilotPanelScript::altimeterValue, p->transform()->position().y, 1e-4f);
    EXPECT_NEAR(PilotPanelScript::speedometerValue, glm::length(body->velocity()), 1e-4f);
    EXPECT_TRUE(math::equal(Registry::vehicleCurrentPosition, p->transform()->position()));
    EXPECT_TRUE(PlaneScript::wingTrails);  // above 150 m, faster than 35 m/s, a strong input
    InputManager::roll = 0.4f;
    world.frame(kFrame);
    EXPECT_FALSE(PlaneScript::wingTrails);

    p->doDestroy(1);
    const glm::vec3 published = Registry::vehicleCurrentPosition;
    world.simulate(0.1f);
    EXPECT_TRUE(math::equal(Registry::vehicleCurrentPosition, published));
}
