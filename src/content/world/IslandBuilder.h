#pragma once
// Builds one island template "Islands/<name>": the root "Island <name>" at the island's centre holds
// the terrain (a mesh and a Bullet height field from IslandShape), its runways, and the obstacles
// (rocks, trees, buildings with windows that glow at night, stone rings, landmarks), each kind merged
// into one mesh with a box collider per obstacle. Obstacles stay off the runway pads and out of the sea.
#include <string>

#include "content/world/WorldData.h"

class GameObject;

class IslandBuilder {
  public:
    static std::string rootName(const std::string& island) { return "Island " + island; }
    // Grid cells along each side of the terrain (height-field resolution).
    static int terrainCells(const IslandData& island);

    static GameObject* build(const WorldData& world, const IslandData& island);
};
