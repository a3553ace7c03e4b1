#pragma once
// The take-off: when the start is beside a runway (on the apron or the grass), first a taxi onto its
// centre line at a walking pace, steered by the rudder buttons (the nose wheel), and a line-up along
// it. Then full throttle with flaps down and the wings level, the nose wheel keeping the centre line,
// the nose up to `climbPitch` at `rotateSpeed`. After lift-off the climb is chosen by the speed:
// gentle while the wing barely carries the aircraft, steeper as the speed builds, and steeper still
// for the ground ahead as far as the speed allows (a hill that would still be met is zoomed over at
// the cost of the speed); the gear comes up once climbing, the flaps once the aircraft is clear of the
// runway and faster than at lift-off. The take-off ends at `climbHeight` over the start, or, when the
// next ring hangs far above it there, once near the ring's height.
#include <glm/glm.hpp>
#include <optional>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"
#include "autopilot/PilotView.h"

class AttitudeHold;

class TakeoffPilot {
  public:
    float rotateSpeed = 28.0f;                      // m/s: the yoke comes back at this ground speed
    float climbPitch = 10.0f;                       // degrees of the nose at rotation
    float climbHeight = 60.0f;                      // m over the start, where the take-off ends
    float flapsUpHeight = 40.0f;                    // m over the start
    float flapsUpSpeed = 1.1f;                      // times the lift-off speed, before the flaps come up
    float gearUpHeight = 10.0f;                     // m over the start, climbing
    float climbPerSpeed = 1.5f;                     // m/s of climb per m/s over the lift-off speed
    float maxClimbPitch = 15.0f;                    // degrees
    float terrainClearance = 30.0f;                 // m over the ground ahead in the climb
    float hillRise = 40.0f, hillClearance = 15.0f;  // m: a hill zoomed over, and the least height over it
    float zoomPitch = 20.0f;                        // degrees of the nose in that zoom
    // A ring more than `ringFarAbove` m over the aircraft when the take-off would end is climbed to
    // while it stays ahead, until `ringAboveHeight` m under it, before the route takes over.
    float ringFarAbove = 120.0f, ringAboveHeight = 40.0f;
    float taxiSpeed = 6.0f;  // m/s on the ground to the runway

    // The first pose of the flight: the start place and the runway's heading.
    void begin(const AircraftPose& pose);
    // `ring` is the next checkpoint, if any.
    PilotCommand fly(const AircraftPose& pose, const std::optional<glm::vec3>& ring, AttitudeHold& hold,
                     float dt);
    bool done() const { return done_; }

    glm::vec3 startPosition() const { return start_; }
    // Speed when the wheels left the runway (0 before).
    float liftOffSpeed() const { return liftOffSpeed_; }
    // m/s^2, the roll's mean acceleration from the rotate speed to lift-off: how strong the engines
    // are for the weight (below the rotate speed the thrust's take-off ramp sets the pace for all); 0
    // before lift-off.
    float rollAcceleration() const { return rollAcceleration_; }

  private:
    PilotCommand taxi(const AircraftPose& pose, AttitudeHold& hold);
    // The climb rate wanted after lift-off, m/s; `zooming` is set while a hill ahead is zoomed over.
    float climbRateFor(const AircraftPose& pose, bool& zooming) const;
    // Offsets from the runway's centre: `along` its heading and `across` to the right, m.
    glm::vec2 onRunway(const glm::vec3& at) const;

    glm::vec3 start_{0.0f};
    float runwayHeading_ = 0.0f;
    float liftOffSpeed_ = 0.0f;
    float rollAcceleration_ = 0.0f;
    bool rotated_ = false;
    float rotateAt_ = 0.0f;
    glm::vec3 rollStart_{0.0f};
    bool airborne_ = false;
    bool flapsDown_ = true;
    bool gearDown_ = true;
    bool climbChecked_ = false, climbToRing_ = false;
    bool done_ = false;
    std::optional<PilotView::Runway> runway_;  // the runway taken off from, when one is in sight
    bool taxiing_ = false;
};
