#pragma once
// The take-off: full throttle with flaps down and the wings level on the start heading, the nose up
// at `rotateSpeed`, then a climb at `climbPitch` along the runway to `climbHeight` over the start,
// with the flaps coming up on the way.
#include <glm/glm.hpp>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"

class AttitudeHold;

class TakeoffPilot {
  public:
    float rotateSpeed = 28.0f;    // m/s: the yoke comes back at this ground speed
    float climbPitch = 10.0f;     // degrees held in the climb
    float climbHeight = 60.0f;    // m over the start, where the take-off ends
    float flapsUpHeight = 40.0f;  // m over the start

    // The first pose of the flight: the start place and the runway's heading.
    void begin(const AircraftPose& pose);
    PilotCommand fly(const AircraftPose& pose, AttitudeHold& hold);
    bool done() const { return done_; }

    glm::vec3 startPosition() const { return start_; }
    // Speed when the wheels left the runway (0 before).
    float liftOffSpeed() const { return liftOffSpeed_; }

  private:
    glm::vec3 start_{0.0f};
    float runwayHeading_ = 0.0f;
    float liftOffSpeed_ = 0.0f;
    bool airborne_ = false;
    bool flapsDown_ = true;
    bool done_ = false;
};
