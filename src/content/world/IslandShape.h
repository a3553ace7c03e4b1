#pragma once
// The ground of one island as a height function of world x, z (metres above the sea): a hilly island
// whose coast wanders inside its radius, sinking to the sea floor beyond it, with every runway of the
// island pressed flat into a pad (the runway plus a wide apron) that blends back into the hills. The
// same function shapes the terrain mesh, its height-field collider and where obstacles and homes stand.
#include <vector>

#include "content/world/WorldData.h"

class IslandShape {
  public:
    IslandShape(const IslandData& island, std::vector<RunwayData> runways);

    static constexpr float kApron = 130.0f;    // m of flat ground beside a runway's edges
    static constexpr float kOverrun = 120.0f;  // m of flat ground past each end
    static constexpr float kBlend = 160.0f;    // m over which the pad blends into the hills
    // m the pad lies below the runway surface: enough that the flat ground never shows through the
    // slab, little enough that a wheel rolls from the grass onto the runway.
    static constexpr float kPadBelow = 0.1f;
    static constexpr float kSeaFloor = -30.0f;  // m

    float height(float x, float z) const;
    // Metres from the flat pad of the nearest runway (0 on it).
    float distanceToPad(float x, float z) const;
    float naturalHeight(float x, float z) const;
    const IslandData& island() const { return island_; }
    const std::vector<RunwayData>& runways() const { return runways_; }

  private:
    IslandData island_;
    std::vector<RunwayData> runways_;
};
