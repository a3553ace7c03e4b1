// The device-orientation provider: pitch and roll in degrees from the level attitude, from a virtual
// device tilted by keys and a stick, and from the accelerometer's gravity vector; re-centring.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/World.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace {

constexpr float kFrame = 1.0f / 50.0f;

TEST(DeviceOrientation, NothingIsReportedWhileSwitchedOff) {
    DeviceOrientation d;
    d.driveVirtual(1.0f, 1.0f, {0.0f, 0.0f}, 0.5f);
    EXPECT_EQ(d.attitude().roll, 0.0f);
    EXPECT_EQ(d.attitude().pitch, 0.0f);
}

TEST(DeviceOrientation, TiltKeysTurnTheVirtualDeviceAndItStaysWhereItWasLeft) {
    DeviceOrientation d;
    d.setEnabled(true);
    // Left arrow for half a second: rolls left (positive) at the key rate.
    for (int i = 0; i < 25; ++i) d.driveVirtual(1.0f, 0.0f, {0.0f, 0.0f}, kFrame);
    EXPECT_NEAR(d.attitude().roll, 0.5f * DeviceOrientation::kKeyTiltRate, 1e-3f);
    // Let go: it stays tilted, like a phone held still.
    for (int i = 0; i < 25; ++i) d.driveVirtual(0.0f, 0.0f, {0.0f, 0.0f}, kFrame);
    EXPECT_NEAR(d.attitude().roll, 30.0f, 1e-3f);
    // Up arrow for long: pitch stops at the largest tilt.
    for (int i = 0; i < 200; ++i) d.driveVirtual(0.0f, 1.0f, {0.0f, 0.0f}, kFrame);
    EXPECT_NEAR(d.attitude().pitch, DeviceOrientation::kMaxVirtualTilt, 1e-3f);
    d.recentre();
    EXPECT_EQ(d.attitude().roll, 0.0f);
    EXPECT_EQ(d.attitude().pitch, 0.0f);
}

TEST(DeviceOrientation, TheStickTiltsWhileDeflectedAndSpringsBack) {
    DeviceOrientation d;
    d.setEnabled(true);
    d.driveVirtual(0.0f, 0.0f, {1.0f, -1.0f}, kFrame);  // full right, full down
    EXPECT_NEAR(d.attitude().roll, -DeviceOrientation::kStickTilt, 1e-3f) << "right banks right";
    EXPECT_NEAR(d.attitude().pitch, -DeviceOrientation::kStickTilt, 1e-3f);
    d.driveVirtual(0.0f, 0.0f, {0.1f, 0.0f}, kFrame);  // inside the dead zone
    EXPECT_EQ(d.attitude().roll, 0.0f);
    EXPECT_EQ(d.attitude().pitch, 0.0f);
}

TEST(DeviceOrientation, GravityGivesPitchAndRollFromTheAttitudeAtSwitchOn) {
    const float g = 9.81f;
    const float a = glm::radians(20.0f);
    struct Case {
        const char* name;
        glm::vec3 gravity;  // the "up" reading after the tilt, screen axes
        float roll, pitch;
    } cases[] = {
        {"level", {0, g, 0}, 0, 0},
        // The left edge going down turns the world's up towards the screen's right.
        {"left edge down", {g * std::sin(a), g * std::cos(a), 0}, 20, 0},
        {"right edge down", {-g * std::sin(a), g * std::cos(a), 0}, -20, 0},
        // The top tipped away turns the world's up out of the screen, towards the player.
        {"top tipped away", {0, g * std::cos(a), g * std::sin(a)}, 0, 20},
        {"top tipped back", {0, g * std::cos(a), -g * std::sin(a)}, 0, -20},
    };
    for (const Case& c : cases) {
        DeviceOrientation d;
        d.setHasSensor(true);
        d.setEnabled(true);
        d.feedGravity({0, g, 0}, kFrame);                                // the reference
        for (int i = 0; i < 200; ++i) d.feedGravity(c.gravity, kFrame);  // the filter settles
        EXPECT_NEAR(d.attitude().roll, c.roll, 0.05f) << c.name;
        EXPECT_NEAR(d.attitude().pitch, c.pitch, 0.05f) << c.name;
    }
}

TEST(DeviceOrientation, TheFilterLagsAndReCentringLevelsTheHeldAttitude) {
    const float g = 9.81f;
    DeviceOrientation d;
    d.setHasSensor(true);
    d.setEnabled(true);
    // Held at 30° towards the player when switched on: that is level.
    const float a = glm::radians(30.0f);
    const glm::vec3 held(0, g * std::cos(a), -g * std::sin(a));
    d.feedGravity(held, kFrame);
    EXPECT_NEAR(d.attitude().pitch, 0.0f, 1e-3f);
    // A sudden tilt shows only part of itself one frame later (low-pass filter).
    const glm::vec3 tilted(g * std::sin(a), g * std::cos(a), 0);
    d.feedGravity(tilted, kFrame);
    const float afterOne = std::abs(d.attitude().roll);
    EXPECT_GT(afterOne, 0.5f);
    EXPECT_LT(afterOne, 15.0f);
    for (int i = 0; i < 200; ++i) d.feedGravity(tilted, kFrame);
    EXPECT_GT(std::abs(d.attitude().roll), 20.0f);
    // Re-centre: the held attitude is the new level.
    d.recentre();
    EXPECT_NEAR(d.attitude().roll, 0.0f, 1e-3f);
    EXPECT_NEAR(d.attitude().pitch, 0.0f, 1e-3f);
}

TEST(DeviceOrientation, TheInputSystemTiltsTheVirtualDeviceWithArrowKeysAndRecentresOnR) {
    World world;
    InputSystem::Options o;
    o.useSdl = false;
    InputSystem* input = world.addSystem(std::make_unique<InputSystem>(o));
    input->setGyroEnabled(true);
    input->injectKeyDown(KeyCode::RightArrow);
    for (int i = 0; i < 25; ++i) world.frame(kFrame);
    EXPECT_NEAR(Input::deviceOrientation().roll, -0.5f * DeviceOrientation::kKeyTiltRate, 1.5f);
    input->injectKeyUp(KeyCode::RightArrow);
    input->injectKeyDown(KeyCode::R);
    world.frame(kFrame);
    EXPECT_EQ(Input::deviceOrientation().roll, 0.0f);
    input->setGyroEnabled(false);
    EXPECT_EQ(Input::deviceOrientation().roll, 0.0f);
}

}  // namespace
