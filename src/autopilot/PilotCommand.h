#pragma once
// What the pilot wants of the controls this frame, in the terms of the flight display: the yoke's
// deflection, the throttle lever, the flaps and gear switches, the held brake and rudder buttons.
// `PilotHands` turns it into touches (or tilts) and leaves the control state to the game.
struct PilotCommand {
    float roll = 0.0f;      // yoke -1..1, > 0 banks right
    float pitch = 0.0f;     // yoke -1..1, > 0 raises the nose
    float throttle = 0.0f;  // lever 0..1
    bool flapsDown = false;
    bool gearDown = true;
    bool brake = false;  // hold "GroundBrake"
    int rudder = 0;      // hold "RudderLeft" (-1) or "RudderRight" (+1), or neither (0)
};
