#pragma once
// The pilot's inner loops: yoke deflections that bring the nose and the wings to wanted angles,
// damped by how fast they already move, and the outer holds built on them (a heading through the
// bank, a climb rate through the pitch with an integrated trim). Degrees, m/s, seconds.
#include "autopilot/AircraftPose.h"

class AttitudeHold {
  public:
    // Call once a frame before the holds: keeps the pose for the pitch and bank rates.
    void observe(const AircraftPose& pose, float dt);

    // Yoke pitch (> 0 nose up) towards `pitchTarget`, and yoke roll (> 0 bank right) towards
    // `bankTarget`.
    float pitchFor(float pitchTarget, const AircraftPose& pose) const;
    float rollFor(float bankTarget, const AircraftPose& pose) const;

    // The bank that turns the nose to `heading`, at most `maxBank` either way.
    static float bankForHeading(float heading, const AircraftPose& pose, float maxBank);
    // The pitch that holds the climb rate `climbRate` (m/s, < 0 descends): an integrated trim plus a
    // proportional part, and more nose in a banked turn, where the wing lifts less.
    float pitchForClimb(float climbRate, const AircraftPose& pose, float dt);
    float trim() const { return pitchTrim_; }
    void setTrim(float degrees) { pitchTrim_ = degrees; }

  private:
    float pitchRate_ = 0.0f, bankRate_ = 0.0f;  // degrees per second
    float lastPitch_ = 0.0f, lastBank_ = 0.0f;
    bool haveLast_ = false;
    float pitchTrim_ = 2.0f;  // degrees
};
