#pragma once
// The take-off: when the start is beside a runway (on the apron or the grass), first a taxi onto its
// centre line at a walking pace, steered by the rudder buttons (the nose wheel), and a line-up along
// it. Then full throttle with flaps down and the wings level, the nose wheel keeping the centre line,
// the nose up at `rotateSpeed`, then a climb at `climbPitch` along the runway to `climbHeight` over
// the start, with the flaps coming up on the way.
#include <glm/glm.hpp>
#include <optional>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"
#include "autopilot/PilotView.h"

class AttitudeHold;

class TakeoffPilot {
  public:
    float rotateSpeed = 28.0f;    // m/s: the yoke comes back at this ground speed
    float climbPitch = 10.0f;     // degrees held in the climb
    float climbHeight = 60.0f;    // m over the start, where the take-off ends
    float flapsUpHeight = 40.0f;  // m over the start
    float taxiSpeed = 6.0f;       // m/s on the ground to the runway

    // The first pose of the flight: the start place and the runway's heading.
    void begin(const AircraftPose& pose);
    PilotCommand fly(const AircraftPose& pose, AttitudeHold& hold);
    bool done() const { return done_; }
    bool taxiing() const { return taxiing_; }

    glm::vec3 startPosition() const { return start_; }
    // Speed when the wheels left the runway (0 before).
    float liftOffSpeed() const { return liftOffSpeed_; }

  private:
    PilotCommand taxi(const AircraftPose& pose, AttitudeHold& hold);
    // Offsets from the runway's centre: `along` its heading and `across` to the right, m.
    glm::vec2 onRunway(const glm::vec3& at) const;

    glm::vec3 start_{0.0f};
    float runwayHeading_ = 0.0f;
    float liftOffSpeed_ = 0.0f;
    bool airborne_ = false;
    bool flapsDown_ = true;
    bool done_ = false;
    std::optional<PilotView::Runway> runway_;  // the runway taken off from, when one is in sight
    bool taxiing_ = false;
};
