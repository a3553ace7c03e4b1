#pragma once
// The pilot's inner loops: yoke deflections that bring the nose and the wings to wanted angles,
// damped by how fast they already move, and the outer holds built on them (a heading through the
// bank, a climb rate through the pitch with an integrated trim). Degrees, m/s, seconds.
//
// The route flies a finer loop on top (`steerFor`): it asks for a bend of the flight path, an
// acceleration across the velocity, and gets the bank that puts the pull in that plane and the pull
// that bends the path as fast. The yoke commands a turning rate of the nose (the aircraft holds its
// attitude when the yoke is centred), and the flight path follows the nose about a second later.
#include <glm/glm.hpp>

#include "autopilot/AircraftPose.h"

class AttitudeHold {
  public:
    // Call once a frame before the holds: keeps the pose for the pitch and bank rates.
    void observe(const AircraftPose& pose, float dt);

    // Yoke pitch (> 0 nose up) towards `pitchTarget`, and yoke roll (> 0 bank right) towards
    // `bankTarget`.
    float pitchFor(float pitchTarget, const AircraftPose& pose) const;
    float rollFor(float bankTarget, const AircraftPose& pose) const;

    // The pitch that holds the climb rate `climbRate` (m/s, < 0 descends): an integrated trim plus a
    // proportional part, and more nose in a banked turn, where the wing lifts less.
    float pitchForClimb(float climbRate, const AircraftPose& pose, float dt);
    float trim() const { return pitchTrim_; }
    void setTrim(float degrees) { pitchTrim_ = degrees; }

    struct Yoke {
        float roll = 0.0f, pitch = 0.0f;  // as in PilotCommand
    };
    // Yoke for a flight path bending with `bend` (m/s^2, world, across the velocity; gravity is
    // the hold's own business), banking at most `maxBank` degrees.
    Yoke steerFor(const glm::vec3& bend, const AircraftPose& pose, float maxBank, float dt);
    // The wing's own lift in level flight as a share of the weight, for `steerFor`: above half
    // throttle it nearly carries the aircraft by itself (0.95), at half throttle or less about half.
    // It lifts halfway between the aircraft's up and the sky, so a steep bank loses part of it.
    void setWingLift(float share) { wingLift_ = share; }
    // Bank (degrees) that `steerFor` last asked for.
    float bankWanted() const { return bankWanted_; }
    // How fast the nose turns per unit of pull at full control speed (rad/s), as learnt in flight.
    float pullAuthority() const { return pullAuthority_; }
    // The angle (degrees) at which the wing meets the air, and the one `steerFor` last asked for.
    float wingAngle() const { return wingAngle_; }
    float wingAngleWanted() const { return wingAngleWanted_; }

  private:
    // The yoke's pitch that turns the nose up at `rate` rad/s (in the aircraft's own frame).
    float pullFor(float rate, const AircraftPose& pose, float dt);
    void learnPull(const AircraftPose& pose, float dt);

    float pitchRate_ = 0.0f, bankRate_ = 0.0f;  // degrees per second
    float lastPitch_ = 0.0f, lastBank_ = 0.0f;
    bool haveLast_ = false;
    float pitchTrim_ = 2.0f;  // degrees

    glm::vec3 lastForward_{0.0f, 0.0f, 1.0f}, lastUp_{0.0f, 1.0f, 0.0f};
    float noseRate_ = 0.0f;                            // rad/s, the nose turning towards the aircraft's up
    float pullAuthority_ = 0.5f;                       // rad/s per unit of yoke, at full control speed
    float pullTrim_ = 0.0f;                            // yoke, the integrated part of the pull
    float pullSent_ = 0.0f;                            // yoke, what the pull loop last asked for
    float pullFelt_ = 0.0f;                            // yoke, that pull as the nose has answered it so far
    float bankWanted_ = 0.0f;                          // degrees
    float wingLift_ = 0.95f;                           // share of the weight
    float wingAngle_ = 0.0f, wingAngleWanted_ = 0.0f;  // degrees
};
