// The controls of the flight display through touches on it: what a tap reports and for how long, what
// a resting touch holds, the rudder's easing, the tilt's dead zones and limits, the yoke's square and its
// drift home, the latched throttle, the flaps indicator, the input-mode switch and the desktop keys.
#include "ControlsFixture.h"

#include <cmath>
#include <vector>

#include "flight/ThrottleStickScript.h"
#include "flight/YokeJoystickScript.h"
#include "platform/MathUtil.h"

namespace {

TEST_F(ControlsTest, ATapIsReportedForExactlyOneFrameAndTheInterpretedNamesNever) {
    struct Case {
        const char* name;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"PauseButton", true},  {"SwitchCamera", true},   {"Flaps", true},         {"RudderLeft", true},
        {"GroundBrake", true},  {"ReverseButton", true},  {"ThrottleStick", true}, {"YokeJoystick", true},
        {"LandingGear", false}, {"RefreshButton", false}, {"ThrottleBack", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 p = at(c.name);
        input->injectTouchDown(1, p);
        frame();
        EXPECT_EQ(InputManager::clickedButton, c.reported ? c.name : "");
        // Holding the finger there repeats nothing, nor does lifting it.
        frame(3);
        EXPECT_EQ(InputManager::clickedButton, "");
        lift(1, p);
        frame();
        EXPECT_EQ(InputManager::clickedButton, "");
        frame(40);  // let the yoke and anything else settle before the next case
    }
}

TEST_F(ControlsTest, TapsOnTheSwitchesToggleThemAndRefreshHoldsForItsFrameOnly) {
    EXPECT_TRUE(InputManager::landingGear);
    EXPECT_EQ(InputManager::flaps, 0.0f);
    auto tap = [&](const char* name) {
        const glm::vec2 p = at(name);
        input->injectTouchDown(1, p);
        frame();
        const bool refreshed = InputManager::refresh;
        lift(1, p);
        frame();
        EXPECT_FALSE(InputManager::refresh);
        return refreshed;
    };
    tap("LandingGear");
    EXPECT_FALSE(InputManager::landingGear);
    tap("LandingGear");
    EXPECT_TRUE(InputManager::landingGear);
    tap("Flaps");
    EXPECT_EQ(InputManager::flaps, -1.0f);
    tap("Flaps");
    EXPECT_EQ(InputManager::flaps, 0.0f);
    EXPECT_TRUE(tap("RefreshButton"));
}

TEST_F(ControlsTest, HeldButtonsHoldEveryFrameTheTouchRestsAndLetGoTheFrameAfter) {
    for (const char* name : {"GroundBrake", "ReverseButton"}) {
        SCOPED_TRACE(name);
        const glm::vec2 p = at(name);
        input->injectTouchDown(1, p);
        for (int i = 0; i < 5; ++i) {
            frame();
            EXPECT_EQ(InputManager::groundBrake, std::string(name) == "GroundBrake");
            EXPECT_EQ(InputManager::reverse, std::string(name) == "ReverseButton" ? 1.0f : 0.0f);
        }
        // The frame it is lifted the touch still rests there; the frame after it is gone.
        lift(1, p);
        frame(2);
        EXPECT_FALSE(InputManager::groundBrake);
        EXPECT_EQ(InputManager::reverse, 0.0f);
    }
}

TEST_F(ControlsTest, TheRudderEasesTowardsTheHeldButtonAndBackWithoutJumps) {
    const float k = std::clamp(InputManager::kRudderRate * kFrame, 0.0f, 1.0f);
    float expected = 0.0f;
    const glm::vec2 left = at("RudderLeft");
    input->injectTouchDown(1, left);
    for (int i = 0; i < 90; ++i) {
        frame();
        const float before = expected;
        expected += (-1.0f - expected) * k;
        ASSERT_NEAR(InputManager::rudder, expected, 1e-5f) << "frame " << i;
        ASSERT_LE(std::abs(InputManager::rudder - before), k + 1e-6f);
    }
    EXPECT_LT(InputManager::rudder, -0.98f);
    lift(1, left);
    for (int i = 0; i < 90; ++i) {
        frame();
        expected += ((i == 0 ? -1.0f : 0.0f) - expected) * k;  // lifted: held in its last frame
        ASSERT_NEAR(InputManager::rudder, expected, 1e-5f) << "frame " << i;
    }
    EXPECT_GT(InputManager::rudder, -0.02f);
    // Both buttons at once: the one processed last (the later touch) wins.
    input->injectTouchDown(1, left);
    input->injectTouchDown(2, at("RudderRight"));
    frame(3);
    EXPECT_GT(InputManager::rudder, 0.0f);
}

TEST_F(ControlsTest, TiltHasStrictDeadZonesAndReachesFullDeflectionAt45And35Degrees) {
    setMode(GameSettings::InputMode::GYROSCOPE);
    struct Case {
        float roll, pitch;
        float expectRoll, expectPitch;
    };
    const std::vector<Case> cases = {
        {6.0f, 9.9f, 0.0f, 0.0f},
        {-6.9f, -9.0f, 0.0f, 0.0f},
        {7.0f, 10.0f, 7.0f / 90.0f * 2.0f, 10.0f / 70.0f * 2.0f},
        {8.0f, 0.0f, 8.0f / 90.0f * 2.0f, 0.0f},
        {50.0f, -40.0f, 1.0f, -1.0f},
        {-45.0f, 35.0f, -1.0f, 1.0f},
        {-20.0f, 20.0f, -20.0f / 45.0f, 20.0f / 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll " << c.roll << " pitch " << c.pitch);
        input->orientation().setScripted({c.pitch, c.roll});
        frame();
        EXPECT_TRUE(input->gyroEnabled()) << "the tilt mode switches the gyroscope on";
        EXPECT_NEAR(InputManager::roll, c.expectRoll, 1e-5f);
        EXPECT_NEAR(InputManager::pitch, c.expectPitch, 1e-5f);
    }
}

TEST_F(ControlsTest, TheYokeInACornerGivesFullRollAndPitchAndDriftsHomeWhenLetGo) {
    GameObject* knob = object("YokeJoystick");
    auto* yoke = knob->getComponent<YokeJoystickScript>();
    const glm::vec3 centre = yoke->startPosition;
    const float travel = yoke->maxDistanceFromCenter;
    // Drag up and to the right, past the square's corner, in small steps as a thumb would.
    glm::vec2 finger = at("YokeJoystick");
    input->injectTouchDown(1, finger);
    frame();
    const glm::vec2 step = glm::vec2(1.0f, 1.0f) * (0.2f * pixelsPerUnit() / 20.0f);
    for (int i = 0; i < 20; ++i) {
        finger += step;
        move(1, finger);
        frame();
        EXPECT_TRUE(InputManager::yokeJoystickPressed) << "step " << i;
    }
    EXPECT_FLOAT_EQ(InputManager::roll, -1.0f) << "knob right banks right";
    EXPECT_FLOAT_EQ(InputManager::pitch, 1.0f) << "knob up lowers the nose";
    const glm::vec3 corner = knob->transform()->position();
    EXPECT_NEAR(corner.x, centre.x + travel, 1e-5f) << "a square limit, not a circle";
    EXPECT_NEAR(corner.y, centre.y + travel, 1e-5f);
    EXPECT_NEAR(corner.z, centre.z, 1e-6f);

    lift(1, finger);
    frame();  // the touch's last frame, still on the knob
    glm::vec3 last = corner;
    for (int i = 0; i < 5; ++i) {
        frame();
        const glm::vec3 expected = YokeJoystickScript::slerpPosition(last, centre, 0.1f);
        const glm::vec3 now = knob->transform()->position();
        EXPECT_NEAR(now.x, expected.x, 1e-4f);
        EXPECT_NEAR(now.y, expected.y, 1e-4f);
        EXPECT_LT(glm::distance(now, centre), glm::distance(last, centre)) << "frame " << i;
        last = now;
    }
    // A tenth of the way per frame: about 0.9^n of the offset remains.
    EXPECT_NEAR(InputManager::roll, -std::pow(0.9f, 5.0f), 0.02f);
    EXPECT_NEAR(InputManager::pitch, std::pow(0.9f, 5.0f), 0.02f);
    frame(80);
    EXPECT_NEAR(InputManager::roll, 0.0f, 0.01f);
    EXPECT_NEAR(InputManager::pitch, 0.0f, 0.01f);
}

TEST_F(ControlsTest, TheThrottleStopsAtItsTravelAndStaysWhereItWasLeft) {
    GameObject* lever = object("ThrottleStick");
    auto* throttle = lever->getComponent<ThrottleStickScript>();
    const float idle = throttle->startPosition.y;
    // A tap on the track makes the lever jump there: half way up is half throttle.
    const glm::vec2 bottom = at("ThrottleStick");
    const float half = 0.5f * throttle->distance * pixelsPerUnit();
    input->injectTouchDown(1, bottom + glm::vec2(0.0f, half));
    frame();
    lift(1, bottom + glm::vec2(0.0f, half));
    frame();
    EXPECT_NEAR(InputManager::forward, 0.5f, 0.01f);
    frame(60);
    EXPECT_NEAR(InputManager::forward, 0.5f, 0.01f) << "latched: nothing returns it to idle";

    // Dragged beyond the top of its travel: full throttle, the lever at its top.
    glm::vec2 finger = at("ThrottleStick");
    input->injectTouchDown(1, finger);
    frame();
    for (int i = 0; i < 30; ++i) {
        finger.y += 0.02f * pixelsPerUnit();
        move(1, finger);
        frame();
    }
    EXPECT_FLOAT_EQ(InputManager::forward, 1.0f);
    EXPECT_NEAR(lever->transform()->position().y, idle + throttle->distance, 1e-5f);
    // And below its start: idle, the lever at the bottom.
    for (int i = 0; i < 80; ++i) {
        finger.y -= 0.02f * pixelsPerUnit();
        move(1, finger);
        frame();
    }
    lift(1, finger);
    frame();
    EXPECT_EQ(InputManager::forward, 0.0f);
    EXPECT_NEAR(lever->transform()->position().y, idle, 1e-5f);
}

// A quick swipe leaves the lever's collider within a frame: the finger that began on the lever (or on
// its track) keeps the lever until it lifts, wherever it slides, and presses nothing it passes over.
TEST_F(ControlsTest, AQuickSwipeThatBeganOnTheThrottleLeverMovesItUntilTheFingerLifts) {
    GameObject* lever = object("ThrottleStick");
    auto* throttle = lever->getComponent<ThrottleStickScript>();
    const float idle = throttle->startPosition.y;
    struct Case {
        const char* name;
        bool onTrack;      // the swipe begins on the track at the idle end, else on the lever
        glm::vec2 offset;  // of the swipe's end from its start, in screen heights
        float forward;     // the throttle it leaves
    };
    const glm::vec2 idleAt = at("ThrottleStick");
    for (const Case& c :
         {Case{"from idle straight up in one frame", false, {0.0f, 0.6f}, 1.0f},
          Case{"from the top down and off to the side", false, {-0.3f, -0.2f}, 1.0f - 0.2f / 0.33f},
          Case{"from the track's idle end up", true, {0.0f, 0.1f}, 0.1f / 0.33f},
          Case{"from the lever down past the bottom", false, {0.05f, -0.9f}, 0.0f}}) {
        SCOPED_TRACE(c.name);
        const glm::vec2 start = c.onTrack ? idleAt : at("ThrottleStick");
        input->injectTouchDown(1, start);
        frame();
        const glm::vec2 end = start + c.offset * pixelsPerUnit();
        move(1, end);
        frame();
        EXPECT_NEAR(InputManager::forward, c.forward, 0.01f);
        EXPECT_FALSE(InputManager::groundBrake) << "a swipe presses nothing it passes over";
        lift(1, end);
        frame(2);
        EXPECT_NEAR(InputManager::forward, c.forward, 0.01f) << "latched where the finger lifted";
        EXPECT_NEAR(lever->transform()->position().y, idle + c.forward * throttle->distance, 1e-4f);
    }
    // Lifted, the finger no longer owns the lever: a new touch elsewhere leaves it.
    const float before = InputManager::forward;
    input->injectTouchDown(1, at("Flaps"));
    frame();
    move(1, at("Flaps") + glm::vec2(0.0f, -0.3f * pixelsPerUnit()));
    frame();
    lift(1);
    frame();
    EXPECT_EQ(InputManager::forward, before);
}

TEST_F(ControlsTest, TheFlapsIndicatorTiltsFifteenDegreesWithTheFlapsAndBack) {
    GameObject* indicator = object("FlapsIndicator");
    const glm::vec2 p = at("Flaps");
    input->injectTouchDown(1, p);
    frame();
    lift(1, p);
    frame(180);
    // It stops easing once the rotations count as equal (quaternion dot above 0.999999: within 0.17 deg).
    EXPECT_NEAR(math::deltaAngle(math::eulerAngles(indicator->transform()->rotation()).z, -15.0f), 0.0f,
                0.17f);
    input->injectTouchDown(1, p);
    frame();
    lift(1, p);
    frame(180);
    EXPECT_NEAR(math::deltaAngle(math::eulerAngles(indicator->transform()->rotation()).z, 0.0f), 0.0f, 0.17f);
}

TEST_F(ControlsTest, SwitchingFromTiltToTheYokeMidFlightLevelsRollAndPitchAndTheYokeTakesOver) {
    setMode(GameSettings::InputMode::GYROSCOPE);
    input->orientation().setScripted({-30.0f, 40.0f});
    frame(50);  // over a second: the yoke has hidden itself
    EXPECT_FALSE(object("YokeJoystick")) << "hidden in the tilt mode";
    EXPECT_GT(InputManager::roll, 0.8f);
    EXPECT_LT(InputManager::pitch, -0.8f);

    // The settings page switches to the on-screen yoke while the device is still tilted.
    setMode(GameSettings::InputMode::UI);
    frame();
    EXPECT_EQ(InputManager::roll, 0.0f);
    EXPECT_EQ(InputManager::pitch, 0.0f);
    frame(50);
    EXPECT_EQ(InputManager::roll, 0.0f) << "the last tilt does not come back";
    EXPECT_EQ(InputManager::pitch, 0.0f);
    ASSERT_TRUE(object("YokeJoystick")) << "shown again within a second";

    // The yoke writes them from its knob again.
    glm::vec2 finger = at("YokeJoystick");
    input->injectTouchDown(1, finger);
    frame();
    for (int i = 0; i < 10; ++i) {
        finger.x -= 0.01f * pixelsPerUnit();
        move(1, finger);
        frame();
    }
    EXPECT_GT(InputManager::roll, 0.5f) << "knob left banks left";
}

TEST_F(ControlsTest, KeysPressTheSameControlsAsTouches) {
    input->injectKeyDown(KeyCode::F);
    frame();
    EXPECT_EQ(InputManager::clickedButton, "Flaps");
    EXPECT_EQ(InputManager::flaps, -1.0f);
    input->injectKeyUp(KeyCode::F);
    input->injectKeyDown(KeyCode::G);
    frame();
    EXPECT_EQ(InputManager::clickedButton, "") << "the gear is never reported";
    EXPECT_FALSE(InputManager::landingGear);
    input->injectKeyUp(KeyCode::G);

    input->injectKeyDown(KeyCode::W);
    frame(45);  // one second of a held throttle key is half the lever's travel
    EXPECT_NEAR(InputManager::forward, 0.5f, 0.03f);
    input->injectKeyUp(KeyCode::W);
    frame(10);
    EXPECT_NEAR(InputManager::forward, 0.5f, 0.03f) << "latched like the lever";

    input->injectKeyDown(KeyCode::Space);
    input->injectKeyDown(KeyCode::A);
    frame(20);
    EXPECT_TRUE(InputManager::groundBrake);
    EXPECT_LT(InputManager::rudder, -0.5f);
    input->injectKeyUp(KeyCode::Space);
    input->injectKeyUp(KeyCode::A);

    // In the yoke mode the arrows push the knob: up lowers the nose, right banks right.
    input->injectKeyDown(KeyCode::UpArrow);
    input->injectKeyDown(KeyCode::RightArrow);
    frame(30);
    EXPECT_FLOAT_EQ(InputManager::pitch, 1.0f);
    EXPECT_FLOAT_EQ(InputManager::roll, -1.0f);
    input->injectKeyUp(KeyCode::UpArrow);
    input->injectKeyUp(KeyCode::RightArrow);
    frame(80);
    EXPECT_NEAR(InputManager::roll, 0.0f, 0.01f) << "let go, the knob drifts home";
}

}  // namespace
