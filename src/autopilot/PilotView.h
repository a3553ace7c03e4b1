#pragma once
// What the pilot reads from the scene, as a player reads it off the screen: the aircraft (the object
// tagged "Player"), the level's checkpoints in their order and its finish zone.
#include <glm/glm.hpp>
#include <optional>

#include "autopilot/AircraftPose.h"

class PilotView {
  public:
    struct FinishZone {
        glm::vec3 centre{0.0f};   // on the ground
        glm::vec3 forward{0.0f};  // the way to stop facing, level
        float heading = 0.0f;     // degrees
        float width = 0.0f, length = 0.0f;  // m
    };

    // False while there is no active player aircraft.
    static bool readPose(AircraftPose& pose);
    // The next checkpoint to fly through, if any: the first active one not passed, in the level's
    // order (a passed checkpoint vanishes the frame after; random ones appear as they are born).
    static std::optional<glm::vec3> nextCheckpoint();
    // The level's finish zone, if it has one.
    static std::optional<FinishZone> finishZone();
};
