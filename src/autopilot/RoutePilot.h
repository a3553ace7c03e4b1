#pragma once
// The route: fly to the next checkpoint, in the level's order, holding its height; with none left,
// hold the last heading and height. A checkpoint close behind, inside the turning circle, is first
// flown away from to a few turn radii, then turned back to.
#include <glm/glm.hpp>
#include <optional>

#include "autopilot/AircraftPose.h"
#include "autopilot/PilotCommand.h"

class AttitudeHold;

class RoutePilot {
  public:
    float maxBank = 35.0f;  // degrees

    // Starts the route from the pose at the end of the take-off. `floor` is the height (m, world) the
    // route keeps until close to a checkpoint; `cruiseSpeed` m/s.
    void begin(const AircraftPose& pose, float floor, float cruiseSpeed);
    PilotCommand fly(const AircraftPose& pose, const std::optional<glm::vec3>& checkpoint,
                     AttitudeHold& hold, float dt);

    float heading() const { return holdHeading_; }
    float height() const { return holdHeight_; }

  private:
    float floor_ = 0.0f, cruiseSpeed_ = 0.0f;
    float holdHeading_ = 0.0f, holdHeight_ = 0.0f;
    bool extending_ = false;  // flying away from a checkpoint too close behind to turn to
};
