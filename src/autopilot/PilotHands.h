#pragma once
// The pilot's hands on the flight display: it turns a `PilotCommand` into touches injected into the
// input system, as a player's fingers would make them. In the UI input mode one finger rests on the
// yoke's knob and slides; in the GYROSCOPE mode the yoke is hidden and the hands tilt the device
// instead (the device orientation's scripted attitude). In both modes taps on the throttle's track set
// the latched lever; taps on "Flaps" and "LandingGear" toggle them; fingers rest on "GroundBrake" and
// on a rudder button while those are wanted.
//
// Touches take effect in the next frame, like a device's. The hands never write the control state.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "autopilot/PilotCommand.h"
#include "flight/FlightDisplayLayout.h"

class InputSystem;

class PilotHands {
  public:
    // Finger ids, far above the ids of device and scripted touches.
    static constexpr int kYokeFinger = 40;
    static constexpr int kThrottleFinger = 41;
    static constexpr int kTapFinger = 42;
    static constexpr int kBrakeFinger = 43;
    static constexpr int kRudderFinger = 44;

    // False until the flight display is up (the throttle's track can be found on screen).
    bool ready();
    void apply(const PilotCommand& command, InputSystem& input);
    // Lifts every finger and, when the hands tilted the device, levels it and lets it go.
    void releaseAll(InputSystem& input);
    // The player reached for the controls this frame: a touch of someone else's began (a finger or the
    // mouse, ids below the pilot's), a key went down, or a game controller's button or stick moved.
    static bool playerTouched(const InputSystem& input);

    // The tilt in degrees that gives `command` (-1..1) through a dead zone of `deadZone` degrees and
    // full deflection at `fullTilt`. Below the dead zone's value the tilt alternates between level and
    // just outside the dead zone, so that its average over frames is the command: `carry` holds what
    // is owed from earlier frames.
    static float tiltFor(float command, float deadZone, float fullTilt, float& carry);

    // A tap on a named on-screen object; one per frame. False when none was made.
    bool tap(InputSystem& input, const std::string& object);

  private:
    void holdYoke(InputSystem& input, float roll, float pitch);
    void liftYoke(InputSystem& input);
    void tiltDevice(InputSystem& input, float roll, float pitch);
    void setThrottle(InputSystem& input, float throttle);
    // A finger resting on `object` while `wanted` (the object may change while held).
    void hold(InputSystem& input, int finger, const std::string& object, bool wanted, std::string& heldOn,
              glm::vec2& at);

    bool displayUp_ = false;
    std::optional<glm::vec2> yokeHome_;  // pixels, the knob's rest place
    FlightDisplayLayout layout_;         // the display's layout the hand last found the knob by
    bool tilted_ = false;                // the hands hold the device's attitude
    glm::vec2 tilt_{0.0f};               // the command the device's tilt gives now (roll, pitch)
    float rollCarry_ = 0.0f, pitchCarry_ = 0.0f;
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
