#include "autopilot/PilotHands.h"

#include <algorithm>
#include <cmath>

#include "flight/FlightDisplayLayout.h"
#include "flight/InputManager.h"
#include "platform/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenLocator.h"
#include "progress/GameSettings.h"

namespace {
// How far a hand moves the yoke's knob in one frame (as a share of its travel at full size: 0.02 of
// the screen's height there), and so how fast it tilts the device: both modes answer a command at the
// same pace.
constexpr float kCommandPerFrame = 0.02f / FlightDisplayLayout::kYokeTravel;
// The hand presses the throttle's track this share of the lever's travel short of the command. The
// pilot's throttle settings were tuned while the hand had the lever's idle end 0.02 screen heights too
// low, so every setting came out 0.06 short; the levels fly as tuned until the settings are tuned
// again for an exact lever.
constexpr float kThrottleShortfall = 0.02f / FlightDisplayLayout::kThrottleTravel;
// The game's tilt mapping (degrees): full deflection at half the gyroscope's maximum, and the dead
// zones (strict: a tilt of exactly the dead zone already counts). The hands' smallest tilt sits this
// far outside a dead zone, clear of rounding.
constexpr float kFullRollTilt = InputManager::gyroMaxRoll / 2.0f;
constexpr float kFullPitchTilt = InputManager::gyroMaxPitch / 2.0f;
constexpr float kPastDeadZone = 0.05f;

bool fingerDown(const InputSystem& input, int finger) {
    const auto& touches = input.touches();
    return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
}
}  // namespace

bool PilotHands::ready() {
    // The throttle's track shows in both input modes; the yoke only in UI.
    if (!displayUp_) displayUp_ = ScreenLocator::locate("ThrottleBack").has_value();
    return displayUp_;
}

bool PilotHands::playerTouched(const InputSystem& input) {
    const auto& touches = input.touches();
    if (std::any_of(touches.begin(), touches.end(),
                    [](const Touch& t) { return t.fingerId < kYokeFinger && t.phase == TouchPhase::Began; }))
        return true;
    // On a desktop the player flies by keys or a game controller as well.
    if (input.anyKeyDown()) return true;
    const GameControllers& pads = input.controllers();
    for (int pad = 0; pad < pads.count(); ++pad) {
        for (int b = 0; b < int(ControllerButton::Count); ++b)
            if (pads.buttonDown(pad, ControllerButton(b))) return true;
        for (ControllerAxis a :
             {ControllerAxis::LeftX, ControllerAxis::LeftY, ControllerAxis::RightX, ControllerAxis::RightY})
            if (pads.axis(pad, a) != 0.0f) return true;  // beyond the dead zone
    }
    return false;
}

void PilotHands::apply(const PilotCommand& c, InputSystem& input) {
    tappedThisFrame_ = false;
    // Asked every frame, as the game's controls do: the settings page may switch it during a flight.
    if (GameSettings::instance().getInputMode() == GameSettings::InputMode::GYROSCOPE) {
        liftYoke(input);
        tiltDevice(input, c.roll, c.pitch);
    } else {
        holdYoke(input, c.roll, c.pitch);
    }
    setThrottle(input, c.throttle);
    if (c.flapsDown != flapsDown_ && tap(input, "Flaps")) flapsDown_ = c.flapsDown;
    if (c.gearDown != gearDown_ && tap(input, "LandingGear")) gearDown_ = c.gearDown;
    hold(input, kBrakeFinger, "GroundBrake", c.brake, brakeOn_, brakeAt_);
    hold(input, kRudderFinger, c.rudder < 0 ? "RudderLeft" : "RudderRight", c.rudder != 0, rudderOn_,
         rudderAt_);
}

void PilotHands::holdYoke(InputSystem& input, float roll, float pitch) {
    // The knob's rest place and travel come from the display's layout for this screen, so a resized
    // window moves the hand with the knob.
    const FlightDisplayLayout layout =
        FlightDisplayLayout::forScreen(input.screenSize().x, input.screenSize().y);
    if (!yokeHome_ || !(layout == layout_)) {
        layout_ = layout;
        yokeHome_ = layout.toPixels(layout.yokeCentre());
        if (yokeDown_) {
            // Lift and put the finger down again on the knob where it now rests.
            input.injectTouchUp(kYokeFinger, yokeAt_);
            yokeDown_ = false;
            return;
        }
    }
    const float travel = layout.yokeTravel() * float(layout.height);  // pixels
    // Full command is the knob at its travel's end, where the game's yoke stops it.
    const glm::vec2 at =
        *yokeHome_ + glm::vec2(std::clamp(roll, -1.0f, 1.0f), -std::clamp(pitch, -1.0f, 1.0f)) * travel;
    if (!yokeDown_) {
        // Put the finger on the knob where it rests, then slide: a touch must begin on the knob.
        input.injectTouchDown(kYokeFinger, *yokeHome_);
        yokeDown_ = true;
        yokeAt_ = *yokeHome_;
        return;
    }
    // Slide no more than a few pixels a frame, so the finger stays on the knob as it follows.
    const glm::vec2 d = at - yokeAt_;
    const float len = glm::length(d), step = kCommandPerFrame * travel;
    yokeAt_ = len > step ? yokeAt_ + d * (step / len) : at;
    input.injectTouchMove(kYokeFinger, yokeAt_);
}

void PilotHands::liftYoke(InputSystem& input) {
    if (yokeDown_) input.injectTouchUp(kYokeFinger, yokeAt_);
    yokeDown_ = false;
}

float PilotHands::tiltFor(float command, float deadZone, float fullTilt, float& carry) {
    command = std::clamp(command, -1.0f, 1.0f);
    const float edge = deadZone + kPastDeadZone;
    const float least = edge / fullTilt;  // the smallest deflection a tilt gives
    if (std::abs(command) >= least) {
        carry = 0.0f;
        return command * fullTilt;
    }
    // First-order error feedback: what this frame gives beyond or short of the command is owed to
    // the next ones, so level and the least tilt alternate in the command's proportion.
    carry += command;
    if (carry >= least * 0.5f) {
        carry -= least;
        return edge;
    }
    if (carry <= -least * 0.5f) {
        carry += least;
        return -edge;
    }
    return 0.0f;
}

void PilotHands::tiltDevice(InputSystem& input, float roll, float pitch) {
    // The hand turns the device no faster than it slides the yoke's knob.
    const glm::vec2 want(std::clamp(roll, -1.0f, 1.0f), std::clamp(pitch, -1.0f, 1.0f));
    const glm::vec2 d = want - tilt_;
    const float len = glm::length(d);
    tilt_ = len > kCommandPerFrame ? tilt_ + d * (kCommandPerFrame / len) : want;
    // The device's roll > 0 lowers the screen's left edge (a bank left) and its pitch > 0 tips the top
    // away (nose down); the command banks right and raises the nose when positive.
    DeviceOrientation::Attitude a;
    a.roll = -tiltFor(tilt_.x, InputManager::kRollDeadZone, kFullRollTilt, rollCarry_);
    a.pitch = -tiltFor(tilt_.y, InputManager::kPitchDeadZone, kFullPitchTilt, pitchCarry_);
    input.orientation().setScripted(a);
    tilted_ = true;
}

void PilotHands::setThrottle(InputSystem& input, float throttle) {
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    const float now = Time::time();
    if (std::abs(throttle - throttleSent_) < 0.04f || now - throttleSentAt_ < 0.5f) return;
    const auto track = ScreenLocator::locate("ThrottleBack");
    if (!track || fingerDown(input, kThrottleFinger)) return;
    // On the track at the lever's idle end plus the share of its travel, as the display lays them out.
    const FlightDisplayLayout layout =
        FlightDisplayLayout::forScreen(input.screenSize().x, input.screenSize().y);
    const glm::vec2 lever = layout.toPixels(
        layout.throttleIdle() + glm::vec2(0.0f, layout.throttleTravel() * (throttle - kThrottleShortfall)));
    const glm::vec2 at(track->x, lever.y);
    input.injectTouchDown(kThrottleFinger, at);
    input.injectTouchUp(kThrottleFinger, at);
    throttleSent_ = throttle;
    throttleSentAt_ = now;
}

bool PilotHands::tap(InputSystem& input, const std::string& object) {
    if (tappedThisFrame_ || fingerDown(input, kTapFinger)) return false;
    const auto at = ScreenLocator::locate(object);
    if (!at) return false;
    input.injectTouchDown(kTapFinger, *at);
    input.injectTouchUp(kTapFinger, *at);
    tappedThisFrame_ = true;
    return true;
}

void PilotHands::hold(InputSystem& input, int finger, const std::string& object, bool wanted,
                      std::string& heldOn, glm::vec2& at) {
    if (!heldOn.empty() && (!wanted || heldOn != object)) {
        input.injectTouchUp(finger, at);
        heldOn.clear();
        return;  // a finger lifted this frame comes down again in the next
    }
    if (!wanted || !heldOn.empty()) return;
    const auto where = ScreenLocator::locate(object);
    if (!where) return;
    at = *where;
    input.injectTouchDown(finger, at);
    heldOn = object;
}

void PilotHands::releaseAll(InputSystem& input) {
    liftYoke(input);
    // The hands' attitude would stay until the next tilt: level the device and leave it to its
    // sensor (or keys) again.
    if (tilted_) input.orientation().recentre();
    tilted_ = false;
    tilt_ = glm::vec2(0.0f);
    if (!brakeOn_.empty()) input.injectTouchUp(kBrakeFinger, brakeAt_);
    if (!rudderOn_.empty()) input.injectTouchUp(kRudderFinger, rudderAt_);
    brakeOn_.clear();
    rudderOn_.clear();
}
