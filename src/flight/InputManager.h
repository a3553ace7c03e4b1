#pragma once
// The one control state every driver writes: touch and tilt controls, keys, the autopilot, input
// scripts and the flight-test tool all end in these static fields, and the flight model reads them in
// its own frame update and physics step. They live for the whole run of the program; main thread only.
//
// Ranges and signs (world axes: x right, y up, z forward):
//   roll    -1..1, positive banks to the left (right wing up)
//   pitch   -1..1, positive lowers the nose
//   rudder  -1..1, positive turns the nose to the right
//   forward  throttle 0..1 (the flight model writes 0 whenever it is below 0.07)
//   reverse  1 while the reverse button is held, else 0
//   flaps    0 with the flaps up, -1 with the flaps down
//
// clickedButton, groundBrake, refresh, reverse and yokeJoystickPressed hold for one frame: the input
// component clears them at the start of each of its frame updates. The others keep their values until
// written again.
//
// As a component (one per scene, on the flight display or a menu) it turns this frame's touches into
// the state: a ray from the camera of the object "UICamera" through each touch names the on-screen
// control under it (the UI collision world only). Controls that act when a touch begins:
// "RefreshButton", "LandingGear", "ThrottleBack" (never reported in clickedButton) and "Flaps" (reported,
// toggles the flaps); any other name is reported. Controls that act every frame a touch rests on them:
// "RudderLeft", "RudderRight", "ThrottleStick", "ReverseButton", "GroundBrake", "YokeJoystick"; a touch
// that began on the throttle lever (or its track) or on the yoke's knob keeps moving it wherever it
// slides until it lifts. In the
// GYROSCOPE input mode roll and pitch come from the device's tilt; keys and game controllers press the
// same names through DesktopControls, after the touches.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "progress/GameSettings.h"

class Camera;
class DesktopControls;
struct Touch;

class InputManager : public Component {
  public:
    // Device tilt (degrees) that gives half deflection: full roll at 45 degrees, full pitch at 35.
    static constexpr float gyroMaxRoll = 90.0f;
    static constexpr float gyroMaxPitch = 70.0f;
    // Tilts below these (degrees, strict) count as level.
    static constexpr float kRollDeadZone = 7.0f;
    static constexpr float kPitchDeadZone = 10.0f;
    // The rudder closes this fraction of its gap to the pressed value per second.
    static constexpr float kRudderRate = 3.0f;

    // The name of the on-screen object a touch began on in this frame; "" when none. A reader that
    // clears it consumes the click for the rest of the frame.
    static inline std::string clickedButton;
    static inline float roll = 0.0f;
    static inline float pitch = 0.0f;
    static inline float rudder = 0.0f;
    static inline float forward = 0.0f;
    static inline float reverse = 0.0f;
    static inline float flaps = 0.0f;
    static inline bool landingGear = true;
    static inline bool groundBrake = false;
    // True in the frame in which a touch began on the refresh button.
    static inline bool refresh = false;
    // World y of the last touch on the throttle lever or its track.
    static inline float throttleStickYPosition = 0.0f;
    // World (x, y) of the yoke knob.
    static inline glm::vec2 yokeJoystickPosition{0.0f, 0.0f};
    static inline bool yokeJoystickPressed = false;
    // Counts the switches from tilt to the on-screen yoke; the yoke re-derives roll and pitch from its
    // knob whenever it sees a new value (see YokeJoystickScript).
    static inline int yokeRederiveRequests = 0;

    // The camera of "UICamera", found when the component starts (none: touches do nothing).
    Camera* uiCamera = nullptr;
    // The rudder target of this frame: -1, 0 or 1.
    float newRudder = 0.0f;

    InputManager();
    ~InputManager() override;

    // What a press on the named control does in the frame it begins, and in every frame it rests
    // there; `worldPoint` is the press in the UI camera's world at depth 0. Touches and DesktopControls
    // both end here.
    void pressBegan(const std::string& name, const glm::vec3& worldPoint);
    void pressHeld(const std::string& name, const glm::vec3& worldPoint);

    // Puts the flight values (everything but the click and the lever positions) back to their start
    // values; the game scene's input component does this when it starts.
    static void resetFlightControls();
    // Every field back to its value at program start. Tests only.
    static void resetForTests();

  protected:
    void start() override;
    void update() override;

  private:
    void readGyroscope();
    void clearFrameState();
    void handleTouches();
    // The throttle lever and the yoke's knob follow the finger whose touch began on them (the lever's
    // track counts as the lever) wherever it slides, until it lifts, even off their colliders.
    void capture(int fingerId, const std::string& name);
    // True when `touch` is a captured finger and was applied to its control.
    bool followCapturedTouch(const Touch& touch, const glm::vec3& worldPoint);
    void easeRudder();
    void noticeModeSwitch(GameSettings::InputMode mode);

    std::optional<GameSettings::InputMode> lastMode_;
    std::optional<int> throttleFinger_, yokeFinger_;
    std::unique_ptr<DesktopControls> desktop_;
};
