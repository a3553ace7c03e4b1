#pragma once
// The job positions and homes of the game scene come alive: the world's builder made their objects (a
// trigger, a tag, a ring and beam for a job position; a stand, a light and a house icon for a home);
// this adds, in the same scene build, `JobPositionScript` with the position's offers and
// `HomePositionScript` with the for-sale and owned looks and a slowly turning house icon. It also
// defines the radar templates ("Other/FreeModeRadar", "Other/LevelModeRadar") that the scene set-up
// creates for the mode.
#include <string>

struct WorldData;

class PlacesScene {
  public:
    // Adds to the scene `sceneName` after its present builder, for the world `world` (kept alive by
    // the caller).
    static void addToScene(const std::string& sceneName, const WorldData* world);
    // Adds the scripts to the objects of the current world. Tests call it inside their scene build.
    static void build(const WorldData& world);
};
