// Sensors and PhysicsValue on a real body: the deliberate sign rule of the relative speeds, attitude
// readings, and the smoothing rates.
#include <cmath>

#include "FlightFixture.h"
#include "flight/PhysicsValue.h"
#include "flight/Sensors.h"

namespace {

struct SignCase {
    float component;  // m/s along the axis
    float expected;   // what the sensor reads
};

// A component c reads |c| from -0.5 up, and c below -0.5.
const SignCase kSignCases[] = {
    {3.0f, 3.0f}, {0.0f, 0.0f}, {-0.3f, 0.3f}, {-0.5f, 0.5f}, {-0.51f, -0.51f}, {-3.0f, -3.0f},
};

}  // namespace

class SensorsTest : public FlightTest {
  protected:
    SensorsTest() {
        GameObject* o = GameObject::create("Body");
        rb = o->addComponent<Rigidbody>();
        rb->setUseGravity(false);
        sensors = std::make_unique<Sensors>(o->transform(), rb);
    }
    Rigidbody* rb = nullptr;
    std::unique_ptr<Sensors> sensors;
};

TEST_F(SensorsTest, SignRuleOfTheRelativeSpeedsOnEveryAxis) {
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.component);
        rb->setVelocity(math::kForward * c.component);
        EXPECT_NEAR(sensors->relativeForwardVelocity(), c.expected, 1e-5f);
        rb->setVelocity(math::kUp * c.component);
        EXPECT_NEAR(sensors->relativeUpVelocity(), c.expected, 1e-5f);
        rb->setVelocity(math::kRight * c.component);
        EXPECT_NEAR(sensors->relativeSideVelocity(), c.expected, 1e-5f);
    }
    // The rule holds along a turned axis too: backward along a heading of 90 degrees.
    rb->transform()->setRotation(math::euler(0.0f, 90.0f, 0.0f));
    rb->setVelocity(-rb->transform()->forward() * 0.3f);
    EXPECT_NEAR(sensors->relativeForwardVelocity(), 0.3f, 1e-5f);
    rb->setVelocity(-rb->transform()->forward() * 3.0f);
    EXPECT_NEAR(sensors->relativeForwardVelocity(), -3.0f, 1e-5f);
}

TEST_F(SensorsTest, SpeedsAndAttitude) {
    EXPECT_EQ(sensors->worldVelocity(), 0.0f);
    EXPECT_EQ(sensors->horizontalVelocity(), 0.0f);
    EXPECT_EQ(sensors->relativeForwardVelocity(), 0.0f);

    rb->setVelocity({0.0f, -3.0f, 40.0f});
    EXPECT_NEAR(sensors->horizontalVelocity(), 40.0f, 1e-4f);
    EXPECT_NEAR(sensors->worldVelocity(), std::sqrt(1609.0f), 1e-4f);

    // Right wing straight down; then nose straight up. At rest the attitude still reads.
    rb->setVelocity(glm::vec3(0.0f));
    rb->transform()->setRotation(math::lookRotation(math::kForward, math::kRight));
    EXPECT_NEAR(sensors->rollOrientation(), 1.0f, 1e-5f);
    rb->transform()->setRotation(math::lookRotation(math::kUp, -math::kForward));
    EXPECT_NEAR(sensors->pitchOrientation(), 1.0f, 1e-5f);
    EXPECT_NEAR(sensors->rollOrientation(), 0.0f, 1e-5f);
    rb->transform()->setPosition({0.0f, 123.0f, 0.0f});
    EXPECT_EQ(sensors->height(), 123.0f);
}

TEST(PhysicsValueTest, FollowsAtItsRisingAndFallingRates) {
    PhysicsValue thrust(0.035f, 1.0f);
    EXPECT_EQ(thrust.lerpUpSpeed, 0.035f);
    EXPECT_EQ(thrust.lerpDownSpeed, 1.0f);
    thrust.setValue(1000.0f, 0.02f);
    EXPECT_NEAR(thrust.value(), 0.7f, 1e-5f);
    // Falling: 2 % of the value per 0.02 s step.
    for (int i = 0; i < 3; ++i) {
        const float before = thrust.value();
        thrust.setValue(0.0f, 0.02f);
        EXPECT_NEAR(thrust.value(), before * 0.98f, 1e-6f);
    }

    PhysicsValue fast(60.0f);  // 60 x 0.02 >= 1: the target at once
    fast.setValue(5.0f, 0.02f);
    EXPECT_EQ(fast.value(), 5.0f);
    PhysicsValue stuck(-1.0f);  // a negative rate never moves
    stuck.setValue(5.0f, 0.02f);
    EXPECT_EQ(stuck.value(), 0.0f);
    // An equal target uses the falling rate and stays put.
    PhysicsValue equal(0.0f, 1.0f);
    equal.setValue(0.0f, 0.02f);
    EXPECT_EQ(equal.value(), 0.0f);
}
