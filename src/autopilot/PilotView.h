#pragma once
// What the pilot reads from the scene, as a player reads it off the screen: the aircraft (the object
// tagged "Player") and its type, the level's checkpoints in their order and its finish zone, the runways
// (objects tagged "RunwayMarker") and the height of the ground under a point, as the eye judges it.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/AircraftPose.h"
#include "progress/PilotClass.h"

class PilotView {
  public:
    struct FinishZone {
        glm::vec3 centre{0.0f};             // on the ground
        glm::vec3 forward{0.0f};            // the way to stop facing, level
        float heading = 0.0f;               // degrees
        float width = 0.0f, length = 0.0f;  // m
    };

    struct Runway {
        glm::vec3 centre{0.0f};             // on the surface
        glm::vec3 forward{0.0f};            // along the runway's heading, level
        float heading = 0.0f;               // degrees
        float width = 0.0f, length = 0.0f;  // m
    };

    struct Checkpoint {
        glm::vec3 centre{0.0f};              // of its trigger
        glm::vec3 facing{0.0f, 0.0f, 1.0f};  // the way through it (a placed one faces the next)
    };

    // False while there is no active player aircraft.
    static bool readPose(AircraftPose& pose);
    // How the catalogue says the player's aircraft is flown (its file's [pilot] table), as a pilot
    // knows the type they fly; a light aircraft's for one the catalogue does not know.
    static PilotClass pilotClass();
    // The next checkpoint to fly through, if any: the first active one not passed, in the level's
    // order (a passed checkpoint vanishes the frame after; random ones appear as they are born).
    static std::optional<glm::vec3> nextCheckpoint();
    // Up to `count` checkpoints still to fly through, in the level's order, the next one first.
    static std::vector<Checkpoint> checkpointsAhead(size_t count);
    // In free flight, with no checkpoint: the nearest open job position, and during a contract its
    // destination, as a ring through the middle of its trigger (what the radar and the arrow show).
    static std::optional<Checkpoint> contractGoal();
    // The start button of the first contract on the take-a-job page of the position just entered.
    static std::optional<std::string> contractButton();
    static constexpr float kJobTriggerHeight = 40.0f;  // m, the job positions' trigger boxes
    static constexpr float kJobLeadIn = 2500.0f;       // m: an open job position nearer is not chosen

    // The level's finish zone, if it has one.
    static std::optional<FinishZone> finishZone();
    // The runway whose surface holds the ground point `at` (within `margin` m of its edges), if its
    // island is loaded.
    static std::optional<Runway> runwayAt(const glm::vec3& at, float margin = 0.0f);
    // The highest solid thing (terrain, runway, building, tree) under the world point (x, z), m; 0 over
    // the open sea or where no island is loaded.
    static float groundHeight(float x, float z);
};
