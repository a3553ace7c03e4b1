#pragma once
// The game session's part of the game scene "Scenes/world", built after the world's own objects in the
// same scene build: the five loaders, the level timer and the content of every mission and lesson
// (start markers, checkpoints, birth places, finish zones), all stored inactive under their loaders.
//
//   SelectedVehicleLoader     SelectedVehicleLoaderScript
//   FreeAndTryModeLoader      the world's object when it has one (its children are the free-flight
//                             and try markers), else one with a default marker at the origin
//   RadarLoader               RadarLoaderScript ("Other/FreeModeRadar", "Other/LevelModeRadar")
//   LevelLoader
//     Mission <n>             LevelScript, inactive: Start, Checkpoint <i>, BirthPlace <i>, Finish
//   TrainingLevelLoader
//     TAKEOFF, FLIGHT, LANDING
//       <group> <n>           inactive: the lesson's content as above
//   LevelTimer                TimerScript (the cockpit display shows its time)
#include "session/LevelContent.h"

class SessionScene {
  public:
    static constexpr const char* kRandomCheckpoint = "Other/RandomCheckpoint";
    static constexpr const char* kFreeModeRadar = "Other/FreeModeRadar";
    static constexpr const char* kLevelModeRadar = "Other/LevelModeRadar";

    // Defines the random checkpoint template (its trigger sized by the content).
    static void defineTemplates(const LevelContent& content);
    // Builds the objects in the current world, inside the scene's build. Without content the levels
    // hold no start markers or checkpoints.
    static void build(const LevelContent* content);
};
