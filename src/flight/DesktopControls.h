#pragma once
// Keys and game controllers on a desktop press the flight display's controls by their names, so they
// drive the same control state as touches and never change what a touch does. InputManager calls it
// after the frame's touches, before the rudder eases.
//
//   arrow keys / left stick   tilt: the platform's virtual device in GYROSCOPE mode (R levels it);
//                             in UI mode they push the on-screen yoke's knob instead (it drifts home)
//   W / S, PageUp / PageDown  throttle lever up / down (held)       right / left trigger, d-pad up/down
//   A / D                     rudder left / right ("RudderLeft", "RudderRight")    shoulders
//   F                         flaps ("Flaps")                                      X
//   G                         landing gear ("LandingGear")                         Y
//   B, Space                  ground brake ("GroundBrake", held)                   A
//   V                         reverse ("ReverseButton", held)                      B
//   C                         camera ("SwitchCamera")                              Back
//   P, Escape                 pause ("PauseButton")                                Start
//   F5                        refresh ("RefreshButton")
#include <glm/glm.hpp>

#include "progress/GameSettings.h"

class InputManager;

class DesktopControls {
  public:
    // Full lever travel in this many seconds of a held throttle key or a full trigger.
    static constexpr float kThrottleTravelSeconds = 2.0f;
    // The knob follows held arrow keys at this fraction of its travel per second.
    static constexpr float kKeyYokeRate = 3.0f;

    void apply(InputManager& input, GameSettings::InputMode mode);

  private:
    void throttle(InputManager& input, float direction);
    void yoke(InputManager& input);

    glm::vec2 keyYoke_{0.0f};  // the knob's key-driven deflection, -1..1 of its travel
};
