#pragma once
// The homes on a big map: one house icon per home of the world, named like the home, at its place on
// the map, blue while for sale and green with a gold star once owned (`HomeMapScript` picks the look).
// The game scene's map page uses it; the menu scene's map may too.
#include <glm/glm.hpp>

struct WorldData;
class Transform;

class HomeMapMarkers {
  public:
    // Under `mapHolder`, whose local units are `toMap` per world metre with the world's origin at its
    // centre; each icon `side` local units across at depth `z`.
    static void build(Transform* mapHolder, const WorldData& world, float toMap, float side, float z);
};
