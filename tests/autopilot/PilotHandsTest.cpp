// The pilot's hands on the real flight display and the real InputManager: a command reaches the
// control state with the game's signs in both input modes, and in the tilt mode a command smaller
// than the dead zone's least deflection is not lost but averages out over frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../controls/ControlsFixture.h"
#include "autopilot/PilotHands.h"

namespace {

class PilotHandsTest : public ControlsTest {
  protected:
    // Flies `command` for `frames` frames and returns the mean of the game's roll and pitch over the
    // last `measured` of them; `eachFrame` sees the game's values of every measured frame.
    template <typename F>
    glm::vec2 fly(const PilotCommand& command, int frames, int measured, F eachFrame) {
        glm::vec2 sum(0.0f);
        for (int i = 0; i < frames; ++i) {
            hands.apply(command, *input);
            frame();
            if (i < frames - measured) continue;
            sum += glm::vec2(InputManager::roll, InputManager::pitch);
            eachFrame(InputManager::roll, InputManager::pitch);
        }
        return sum / float(measured);
    }

    PilotHands hands;
};

struct Case {
    GameSettings::InputMode mode;
    float roll, pitch;  // the command: roll > 0 banks right, pitch > 0 raises the nose
};

TEST_F(PilotHandsTest, TheCommandReachesTheGamesRollAndPitchInBothInputModes) {
    using Mode = GameSettings::InputMode;
    const std::vector<Case> cases = {
        {Mode::UI, 0.5f, 0.3f},          {Mode::UI, -0.8f, -0.6f},       {Mode::GYROSCOPE, 0.5f, 0.4f},
        {Mode::GYROSCOPE, -1.0f, -1.0f}, {Mode::GYROSCOPE, 0.05f, 0.1f}, {Mode::GYROSCOPE, -0.03f, -0.2f},
        {Mode::GYROSCOPE, 0.0f, 0.0f},
    };
    // Past the dead zones the tilt gives at least this much (7 and 10 degrees of 45 and 35).
    const float leastRoll = 7.0f / 45.0f, leastPitch = 10.0f / 35.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == Mode::UI ? "UI" : "GYROSCOPE") << " roll " << c.roll
                                        << " pitch " << c.pitch);
        setMode(c.mode);
        frame(50);  // the yoke shows or hides within a second
        ASSERT_TRUE(hands.ready());
        PilotCommand command;
        command.roll = c.roll;
        command.pitch = c.pitch;
        // The game's roll > 0 banks left and its pitch > 0 lowers the nose.
        const glm::vec2 mean = fly(command, 150, 90, [&](float roll, float pitch) {
            if (c.mode != Mode::GYROSCOPE) return;
            // Every frame's tilt is level or outside the dead zone: none is swallowed.
            EXPECT_TRUE(roll == 0.0f || std::abs(roll) >= leastRoll - 1e-4f) << roll;
            EXPECT_TRUE(pitch == 0.0f || std::abs(pitch) >= leastPitch - 1e-4f) << pitch;
        });
        EXPECT_NEAR(mean.x, -c.roll, 0.02f);
        EXPECT_NEAR(mean.y, -c.pitch, 0.02f);
        EXPECT_EQ(ScreenLocator::locate("YokeJoystick").has_value(), c.mode == Mode::UI);
    }
}

TEST_F(PilotHandsTest, LettingGoLiftsTheYokeFingerAndLevelsTheDevice) {
    setMode(GameSettings::InputMode::GYROSCOPE);
    frame(50);
    PilotCommand command;
    command.roll = 0.6f;
    fly(command, 10, 1, [](float, float) {});
    EXPECT_NEAR(InputManager::roll, -0.6f, 1e-4f);
    hands.releaseAll(*input);
    frame(2);
    EXPECT_FALSE(input->orientation().scripted());
    EXPECT_EQ(InputManager::roll, 0.0f);

    // A player's touch is told from the pilot's own fingers by its id.
    setMode(GameSettings::InputMode::UI);
    frame(50);
    fly(command, 5, 1, [](float, float) {});
    EXPECT_FALSE(PilotHands::playerTouched(*input));
    input->injectTouchDown(1, glm::vec2(640.0f, 500.0f));
    frame();
    EXPECT_TRUE(PilotHands::playerTouched(*input));
    frame();
    EXPECT_FALSE(PilotHands::playerTouched(*input)) << "only the touch's first frame counts";
    hands.releaseAll(*input);
    frame(2);
    for (const Touch& t : input->touches()) EXPECT_LT(t.fingerId, PilotHands::kYokeFinger);
}

}  // namespace
