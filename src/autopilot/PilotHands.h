#pragma once
// The pilot's hands on the flight display: it turns a `PilotCommand` into touches injected into the
// input system, as a player's fingers would make them. One finger rests on the yoke's knob and
// slides; taps on the throttle's track set the latched lever; taps on "Flaps" and "LandingGear"
// toggle them; fingers rest on "GroundBrake" and on a rudder button while those are wanted.
//
// Touches take effect in the next frame, like a device's. The hands never write the control state.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "autopilot/PilotCommand.h"

class InputSystem;

class PilotHands {
  public:
    // Finger ids, far above the ids of device and scripted touches.
    static constexpr int kYokeFinger = 40;
    static constexpr int kThrottleFinger = 41;
    static constexpr int kTapFinger = 42;
    static constexpr int kBrakeFinger = 43;
    static constexpr int kRudderFinger = 44;

    // False until the flight display is up (the yoke's knob can be found on screen).
    bool ready();
    void apply(const PilotCommand& command, InputSystem& input);
    // Lifts every finger.
    void releaseAll(InputSystem& input);

  private:
    void holdYoke(InputSystem& input, float roll, float pitch);
    void setThrottle(InputSystem& input, float throttle);
    // A tap on a named on-screen object; one per frame. False when none was made.
    bool tap(InputSystem& input, const std::string& object);
    // A finger resting on `object` while `wanted` (the object may change while held).
    void hold(InputSystem& input, int finger, const std::string& object, bool wanted,
              std::string& heldOn, glm::vec2& at);

    std::optional<glm::vec2> yokeHome_;  // pixels, the knob's rest place
    bool yokeDown_ = false;
    glm::vec2 yokeAt_{0.0f};
    float throttleSent_ = -1.0f;
    float throttleSentAt_ = -10.0f;
    bool tappedThisFrame_ = false;
    // The switches as the hands last set them; the game starts a flight with flaps up, gear down.
    bool flapsDown_ = false;
    bool gearDown_ = true;
    std::string brakeOn_, rudderOn_;
    glm::vec2 brakeAt_{0.0f}, rudderAt_{0.0f};
};
