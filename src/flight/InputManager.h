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
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

class InputManager : public Component {
  public:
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

    // Puts the flight values (everything but the click and the lever positions) back to their start
    // values; the game scene's input component does this when it starts.
    static void resetFlightControls();
    // Every field back to its value at program start. Tests only.
    static void resetForTests();
};
