#pragma once
// The game scene "Scenes/world" from the world's data: the sun and the sky, the chase camera, the sea
// ("WaterCollider", a trigger whose top is at sea level, with the water surface), one loader per island
// holding the island's template "Islands/<name>" and the island's job positions and homes, and the
// start markers, all inactive:
//
//   Sun, Main Camera (tag "MainCamera"), WaterCollider
//   <island> Loader          at the origin; the island's centre and radius are in the data
//     Island <island>        the instance of "Islands/<island>"
//     <job position>         tag "JobRadarMarker", trigger on the layer "PlayerDetector"
//     <home>                 tag "HomeRadarMarker", trigger on "PlayerDetector"; Stand, Light, Icon
//   FreeAndTryModeLoader
//     DefaultFreeModeStartPosition, <aircraft name> ...   tag "StartPosition", inactive
#include "content/world/WorldData.h"

class GameObject;

class WorldBuilder {
  public:
    static constexpr float kJobTriggerSize = 40.0f;   // m across and high
    static constexpr float kHomeTriggerSize = 30.0f;  // m

    // Defines "Islands/<name>" for every island of `world` (kept alive by the caller).
    static void defineIslands(const WorldData& world);
    // Builds the scene's objects in the current world.
    static void buildScene(const WorldData& world);
    // The hour the scene shows before the day-time script takes over (and without a viewer's --hour).
    static constexpr float kDefaultHour = 13.0f;
};
