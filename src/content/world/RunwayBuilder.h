#pragma once
// One runway: a flat surface on the layer "Runway" tagged "RunwayMarker", with its markings drawn on
// top and edge lights (white along the sides, green at the threshold, red at the far end) that glow at
// night. The object sits at the runway's middle, turned to its heading, its top face at the elevation.
#include "content/world/IslandParts.h"
#include "content/world/WorldData.h"

class RunwayBuilder {
  public:
    static constexpr float kLightSpacing = 60.0f;  // m between edge lights

    // Adds the runway and its lights to an island's parts under the piece `parent` (plain data, safe on
    // a worker thread).
    static void plan(const RunwayData& runway, IslandParts& parts, int parent);
};
