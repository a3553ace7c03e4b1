/*
 * Turns a height function into a coloured grid mesh or a plain list of heights. Both walk the
 * vertices along x first and then z, with the same minimum of one cell per axis, so entry i of
 * sample belongs to vertex i of grid. For each vertex, grid derives a normal from nearby heights,
 * turns it into a slope angle and passes that with the height to colourAt, which layers the ground
 * bands.
 */
#include "content/toolkit/TerrainBuilder.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/MeshOps.h"

namespace {
// Smooth step from 0 to 1, centred on edge. With edge 70 and width 4 it gives 0 at 68, 0.5 at 70
// and 1 at 72. The lower limit on width turns a zero blend into a hard step instead of a division
// by zero.
float smooth01(float edge, float width, float v) {
    const float t = std::clamp((v - (edge - 0.5f * width)) / std::max(width, 1e-6f), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

glm::vec4 TerrainBuilder::colourAt(float height, float slopeDegrees, const Colours& c) {
    // Each mix covers the result of the one before, so the band limits must rise from sandTop
    // through grassTop to rockTop. With the defaults, a height of 70 on flat ground is half grass
    // and half rock.
    glm::vec4 col = glm::mix(c.sand, c.grass, smooth01(c.sandTop, c.blend, height));
    col = glm::mix(col, c.rock, smooth01(c.grassTop, c.blend, height));
    col = glm::mix(col, c.snow, smooth01(c.rockTop, c.blend, height));
    // Cliffs show rock at any height except where snow lies; beaches stay sandy when gently sloped.
    const float steep = smooth01(c.rockSlope, 10.0f, slopeDegrees);
    if (height < c.rockTop) col = glm::mix(col, c.rock, steep);
    return col;
}

std::vector<float> TerrainBuilder::sample(const Grid& g, const HeightFunction& height) {
    std::vector<float> out;
    const int nx = std::max(g.cellsX, 1), nz = std::max(g.cellsZ, 1);
    out.reserve(size_t(nx + 1) * size_t(nz + 1));
    for (int iz = 0; iz <= nz; ++iz)
        for (int ix = 0; ix <= nx; ++ix)
            out.push_back(height(g.origin.x + g.size.x * float(ix) / float(nx),
                                 g.origin.y + g.size.y * float(iz) / float(nz)));
    return out;
}

Mesh TerrainBuilder::grid(const Grid& g, const HeightFunction& height) {
    return grid(g, height, Colours());
}

Mesh TerrainBuilder::grid(const Grid& g, const HeightFunction& height, const Colours& colours) {
    Mesh m;
    const int nx = std::max(g.cellsX, 1), nz = std::max(g.cellsZ, 1);
    // Both extents must be non-zero, because the slopes below divide by dx and dz.
    const float dx = g.size.x / float(nx), dz = g.size.y / float(nz);
    const size_t count = size_t(nx + 1) * size_t(nz + 1);
    m.positions.reserve(count);
    m.normals.reserve(count);
    m.uvs.reserve(count);
    m.colors.reserve(count);
    for (int iz = 0; iz <= nz; ++iz) {
        for (int ix = 0; ix <= nx; ++ix) {
            const float x = g.origin.x + dx * float(ix), z = g.origin.y + dz * float(iz);
            const float h = height(x, z);
            // Central differences over one cell give the slope the grid can show.
            const float hx = (height(x + dx, z) - height(x - dx, z)) / (2.0f * dx);
            // The height function runs five times per vertex and is asked for points one cell
            // outside the grid, such as x = -51.5625 with the default Grid, so it must give usable
            // values there.
            const float hz = (height(x, z + dz) - height(x, z - dz)) / (2.0f * dz);
            const glm::vec3 n = glm::normalize(glm::vec3(-hx, 1.0f, -hz));
            // The clamp keeps rounding from pushing n.y above 1, where acos gives NaN. A rise of 1
            // per metre along x alone makes n.y 0.707 and the slope 45 degrees.
            const float slope = std::acos(std::clamp(n.y, -1.0f, 1.0f)) * 57.29578f;
            m.positions.push_back({x, h, z});
            m.normals.push_back(n);
            m.uvs.push_back({float(ix) / float(nx), float(iz) / float(nz)});
            m.colors.push_back(colourAt(h, slope, colours));
        }
    }
    const uint32_t row = uint32_t(nx + 1);
    m.indices.reserve(size_t(nx) * size_t(nz) * 6);
    for (int iz = 0; iz < nz; ++iz) {
        for (int ix = 0; ix < nx; ++ix) {
            // The first digit steps in x and the second in z. With 64 cells, row is 65, so cell
            // (1, 1) uses 66, 67, 131 and 132.
            const uint32_t p00 = iz * row + ix, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            // Counter-clockwise seen from above.
            m.indices.insert(m.indices.end(), {p00, p01, p11, p00, p11, p10});
        }
    }
    MeshOps::finish(m);
    return m;
}
