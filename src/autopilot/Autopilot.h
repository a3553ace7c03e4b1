#pragma once
// A pilot that flies the player's aircraft only through the flight display's controls, as a person
// would: one finger holds the yoke's knob and slides it, taps on the throttle's track set the lever,
// taps on "Flaps" toggle the flaps. It reads only what a player sees: the aircraft's pose and speed
// (the object tagged "Player" and its Rigidbody) and the level's checkpoints.
//
// Phases: Roll (full throttle, flaps down, wings level, rotate at the rotation speed), Climb (a fixed
// pitch to a safe height over the start), Route (fly to the first active checkpoint not yet passed,
// in the level's order, holding its height; random checkpoints are picked up as they are born), and
// Cruise (no checkpoint left: hold the last heading and height).
//
// Touches are injected into the input system and take effect in the next frame, like a device's.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include "platform/Component.h"
class InputSystem;
class Transform;
class Autopilot : public Component {
  public:
    enum class Phase { Roll, Climb, Route, Cruise };
    // Adds the pilot to the run on an object that survives scene loads; it waits for the player's
    // aircraft and the flight display to appear.
    static Autopilot* engage();

    // Tuning (degrees, metres, m/s).
    float rotateSpeed = 28.0f;    // the yoke comes back at this ground speed
    float climbPitch = 10.0f;     // pitch held in the climb
    float climbHeight = 60.0f;    // over the start, where the route begins
    float flapsUpHeight = 40.0f;  // over the start
    float maxBank = 35.0f;
    float cruiseSpeedFactor = 1.35f;  // cruise speed as a multiple of the lift-off speed

    Phase phase() const { return phase_; }
    // Set AEROLARK_AUTOPILOT_TRACE=1 for a line of the pilot's state every game second.
    bool trace = false;

  protected:
    void update() override;
    void onDestroy() override;

  private:
    struct Pose {
        glm::vec3 position{0.0f}, velocity{0.0f};
        float pitch = 0.0f, bank = 0.0f, heading = 0.0f;  // degrees; bank > 0: right wing down
        float speed = 0.0f;
    };
    bool readPose(Pose& pose);
    // The next checkpoint to fly through, if any: the first active one not passed, in the level's
    // order (a passed checkpoint vanishes the frame after).
    std::optional<glm::vec3> nextCheckpoint() const;
    // Yoke commands -1..1: roll > 0 banks right, pitch > 0 raises the nose.
    void holdYoke(InputSystem& input, float roll, float pitch);
    void setThrottle(InputSystem& input, float throttle);
    void tap(InputSystem& input, const std::string& object);
    void releaseAll(InputSystem& input);
    float pitchFor(float pitchTarget, const Pose& p, float dt);
    float rollFor(float bankTarget, const Pose& p, float dt);

    Phase phase_ = Phase::Roll;
    bool haveLastPose_ = false;
    Pose last_;
    glm::vec3 startPosition_{0.0f};
    float runwayHeading_ = 0.0f;
    float liftOffSpeed_ = 0.0f;
    float holdHeading_ = 0.0f, holdHeight_ = 0.0f;
    float pitchTrim_ = 2.0f;  // degrees, the integrated part of the height hold
    bool flapsDown_ = false;
    bool extending_ = false;             // flying away from a checkpoint too close behind to turn to
    std::optional<glm::vec2> yokeHome_;  // pixels, the knob's rest place
    bool yokeDown_ = false;
    glm::vec2 yokeAt_{0.0f};
    float throttleSent_ = -1.0f;
    float throttleSentAt_ = -10.0f;
    int tapId_ = -1;
    glm::vec2 tapAt_{0.0f};
    float nextTrace_ = 0.0f;
};
