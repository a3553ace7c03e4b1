#include "autopilot/PilotHands.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ScreenLocator.h"

namespace {
// The flight display's layout in screen heights (see content/gameui): the yoke's travel each way, the
// throttle lever's idle end over the bottom and its travel.
constexpr float kYokeTravel = 0.13f;
constexpr float kThrottleIdle = 0.06f;
constexpr float kThrottleTravel = 0.33f;

bool fingerDown(const InputSystem& input, int finger) {
    const auto& touches = input.touches();
    return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
}
}  // namespace

bool PilotHands::ready() {
    if (!yokeHome_) yokeHome_ = ScreenLocator::locate("YokeJoystick");
    return yokeHome_.has_value();
}

void PilotHands::apply(const PilotCommand& c, InputSystem& input) {
    tappedThisFrame_ = false;
    holdYoke(input, c.roll, c.pitch);
    setThrottle(input, c.throttle);
    if (c.flapsDown != flapsDown_ && tap(input, "Flaps")) flapsDown_ = c.flapsDown;
    if (c.gearDown != gearDown_ && tap(input, "LandingGear")) gearDown_ = c.gearDown;
    hold(input, kBrakeFinger, "GroundBrake", c.brake, brakeOn_, brakeAt_);
    hold(input, kRudderFinger, c.rudder < 0 ? "RudderLeft" : "RudderRight", c.rudder != 0, rudderOn_,
         rudderAt_);
}

void PilotHands::holdYoke(InputSystem& input, float roll, float pitch) {
    if (!yokeHome_) return;
    const float h = float(input.screenSize().y);
    const glm::vec2 at = *yokeHome_ + glm::vec2(std::clamp(roll, -1.0f, 1.0f), -std::clamp(pitch, -1.0f, 1.0f)) *
                                          (kYokeTravel * h * 0.95f);
    if (!yokeDown_) {
        // Put the finger on the knob where it rests, then slide: a touch must begin on the knob.
        input.injectTouchDown(kYokeFinger, *yokeHome_);
        yokeDown_ = true;
        yokeAt_ = *yokeHome_;
        return;
    }
    // Slide no more than a few pixels a frame, so the finger stays on the knob as it follows.
    const glm::vec2 d = at - yokeAt_;
    const float len = glm::length(d), step = 0.02f * h;
    yokeAt_ = len > step ? yokeAt_ + d * (step / len) : at;
    input.injectTouchMove(kYokeFinger, yokeAt_);
}

void PilotHands::setThrottle(InputSystem& input, float throttle) {
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    const float now = Time::time();
    if (std::abs(throttle - throttleSent_) < 0.04f || now - throttleSentAt_ < 0.5f) return;
    const auto track = ScreenLocator::locate("ThrottleBack");
    if (!track || fingerDown(input, kThrottleFinger)) return;
    const float h = float(input.screenSize().y);
    const glm::vec2 at(track->x, (kThrottleIdle + kThrottleTravel * throttle) * h);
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
    if (yokeDown_) input.injectTouchUp(kYokeFinger, yokeAt_);
    yokeDown_ = false;
    if (!brakeOn_.empty()) input.injectTouchUp(kBrakeFinger, brakeAt_);
    if (!rudderOn_.empty()) input.injectTouchUp(kRudderFinger, rudderAt_);
    brakeOn_.clear();
    rudderOn_.clear();
}
