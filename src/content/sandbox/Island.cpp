#include "content/sandbox/Island.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/MeshOps.h"
#include "content/toolkit/Noise.h"
#include "content/toolkit/TerrainBuilder.h"

float Island::height(float x, float z) const {
    const glm::vec2 d = (glm::vec2(x, z) - centre) / radii;
    // Noise bends the shore so the island is not an ellipse.
    const float wobble = 0.18f * Noise::fbm(x * 0.004f, z * 0.004f, 0.5f, 3, 2.0f, 0.5f, seed);
    const float r = glm::length(d) * (1.0f + wobble);
    // A cone that crosses sea level at r = 1, steepening towards the crater rim, then a shallow shelf.
    const float land = 1.0f - r;
    float h = land > 0.0f ? peak * std::pow(land, 1.35f) : land * 40.0f;
    // Ridges run down the slopes; none at the shore, so the beaches stay smooth.
    const float slope = std::clamp(land * 2.2f, 0.0f, 1.0f);
    h += slope * peak * 0.35f * (Noise::ridge(x * 0.006f, z * 0.006f, 1.7f, 4, 2.0f, 0.5f, seed) - 0.45f);
    h += 3.0f * Noise::fbm(x * 0.03f, z * 0.03f, 2.3f, 3, 2.0f, 0.5f, seed + 1) * slope;
    return std::max(h, -18.0f);
}

Mesh Island::mesh(int cells) const {
    TerrainBuilder::Grid grid;
    const glm::vec2 extent = radii * 1.35f;
    grid.origin = centre - extent;
    grid.size = extent * 2.0f;
    grid.cellsX = cells;
    grid.cellsZ = std::max(8, int(float(cells) * extent.y / extent.x));
    TerrainBuilder::Colours colours;
    colours.sandTop = 3.0f;
    colours.grassTop = peak * 0.55f;
    colours.rockTop = peak * 1.1f;
    colours.rockSlope = 34.0f;
    Mesh m = TerrainBuilder::grid(
        grid, [this](float x, float z) { return height(x, z); }, colours);
    MeshOps::finish(m);
    return m;
}
