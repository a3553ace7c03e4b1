#pragma once
// Builds one island template "Islands/<name>": the root "Island <name>" at the island's centre holds
// the terrain (a mesh and a Bullet height field from IslandShape), its runways, and the obstacles
// (rocks, trees, buildings with windows that glow at night, stone rings, landmarks), each kind merged
// into one mesh with a box collider per obstacle. Obstacles stay off the runway pads and out of the sea.
//
// Two stages, so an island can be built while the game flies: prepare() works everything out as plain
// data and touches no scene, world, GL or shared state (safe on a worker thread); assemble() makes the
// objects from it on the main thread (a few dozen objects, the colliders, no mesh work). build() is
// both at once.
#include <memory>
#include <string>

#include "content/world/IslandParts.h"
#include "content/world/WorldData.h"

class GameObject;

class IslandBuilder {
  public:
    static std::string rootName(const std::string& island) { return "Island " + island; }
    // Grid cells along each side of the terrain (height-field resolution).
    static int terrainCells(const IslandData& island);

    static GameObject* build(const WorldData& world, const IslandData& island);
    static std::shared_ptr<const IslandParts> prepare(const WorldData& world, const IslandData& island);
    static GameObject* assemble(const IslandParts& parts);
};
