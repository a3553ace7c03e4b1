#include "content/world/IslandBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/TerrainBuilder.h"
#include "content/toolkit/Textures.h"
#include "content/world/IslandShape.h"
#include "content/world/RunwayBuilder.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// A small deterministic generator (the same islands on every machine and library).
class Dice {
  public:
    // Unsigned arithmetic wraps, which spreads neighbouring seeds far apart. The offset makes seed
    // 0 start at 12345, as a xorshift state of 0 would stay 0 for ever.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float uniform() {
        // One xorshift step; the low 24 bits over 2^24 then give a value from 0 up to but not
        // including 1, which a float holds exactly.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xffffff) / float(0x1000000);
    }
    float range(float a, float b) { return a + (b - a) * uniform(); }

  private:
    uint32_t state_;
};

// The terrain is drawn in kTerrainParts x kTerrainParts parts, each culled and coarsened by its own
// distance: of a part's grid cells along a side, the share each stand-in keeps and the metres from the
// camera from which it is drawn. A cell then covers under 20 pixels at 1280x720 (the coast against the
// sea is where a coarse cell shows first).
constexpr int kTerrainParts = 4;
constexpr std::pair<int, float> kTerrainLods[] = {{2, 1800.0f}, {4, 4500.0f}, {8, 9000.0f}};
// From this far (to the island's terrain box) one mesh of the whole island takes the parts' place:
// 16 x 16 cells, 512 triangles, the size of the parts' coarsest cells.
constexpr float kTerrainFar = 9000.0f;
constexpr int kTerrainFarCells = 16;
// Rocks and trees are merged into kSceneryCells x kSceneryCells cells per island (so that cells out of
// view are culled and far ones drawn coarser), windows too: the metres from which a cell draws coarse
// trees and rocks, then crowns alone (and beyond kSmallObstacleCullDistance nothing).
constexpr int kSceneryCells = 4;
constexpr float kSceneryCoarse = 700.0f;
constexpr float kSceneryFar = 2500.0f;
// Rocks and trees (a few metres across) are under a pixel beyond this many metres.
constexpr float kSmallObstacleCullDistance = 5000.0f;
// Windows (1.4 m) lose their depth from here (a quad in place of a box) and go beyond the second.
constexpr float kWindowFlat = 600.0f;
constexpr float kWindowCullDistance = 2500.0f;

// Applied to a vertex from right to left: scale along the mesh's own axes, then yaw, then the move
// to p.
glm::mat4 place(glm::vec3 p, float yawDeg = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(yawDeg), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

Mesh coloured(Mesh m, glm::vec4 c) {
    MeshOps::setColor(m, c);
    return m;
}

// The island's rocks, trees and windows, merged by material into cells of a grid over the island,
// each at a few levels of detail (island-local metres).
class Scenery {
  public:
    enum Level { kNear, kCoarse, kFar, kLevels };

    explicit Scenery(float radius) : radius_(radius), cellSize_(2.0f * radius / float(kSceneryCells)) {}

    // Adds `mesh` placed by `m` at the level `level` of the cell holding `at`.
    void add(glm::vec3 at, Level level, const Mesh& mesh, const glm::mat4& m) {
        MeshOps::append(cell(at).lit[level], mesh, m);
    }
    void addWindow(glm::vec3 at, const Mesh& box, const Mesh& flat, const glm::mat4& m) {
        Cell& c = cell(at);
        MeshOps::append(c.windows, box, m);
        MeshOps::append(c.flatWindows, flat, m);
    }

    // Two pieces under `parent`, "Scenery" and "Windows", each with a renderer per cell.
    void make(IslandParts& parts, int parent, const std::shared_ptr<Material>& lit,
              const std::shared_ptr<Material>& window) {
        IslandParts::Piece scenery, windows;
        scenery.name = "Scenery";
        windows.name = "Windows";
        scenery.parent = windows.parent = parent;
        for (Cell& c : cells_) {
            if (!c.lit[kNear].positions.empty()) {
                IslandParts::Look look;
                look.material = lit;
                look.mesh = finished(c.lit[kNear]);
                const float from[] = {0.0f, kSceneryCoarse, kSceneryFar};
                for (int level = kCoarse; level < kLevels; ++level)
                    look.lods.push_back({finished(c.lit[level]), from[level]});
                look.cullDistance = kSmallObstacleCullDistance;
                scenery.looks.push_back(std::move(look));
            }
            if (!c.windows.positions.empty()) {
                IslandParts::Look look;
                look.material = window;
                look.mesh = finished(c.windows);
                look.lods.push_back({finished(c.flatWindows), kWindowFlat});
                look.cullDistance = kWindowCullDistance;
                windows.looks.push_back(std::move(look));
            }
        }
        if (!scenery.looks.empty()) parts.add(std::move(scenery));
        if (!windows.looks.empty()) parts.add(std::move(windows));
    }

  private:
    struct Cell {
        Mesh lit[kLevels];
        Mesh windows, flatWindows;
    };
    Cell& cell(glm::vec3 at) {
        if (cells_.empty()) cells_.resize(size_t(kSceneryCells) * size_t(kSceneryCells));
        auto index = [this](float v) {
            return std::clamp(int(std::floor((v + radius_) / cellSize_)), 0, kSceneryCells - 1);
        };
        return cells_[size_t(index(at.z)) * size_t(kSceneryCells) + size_t(index(at.x))];
    }
    static std::shared_ptr<Mesh> finished(Mesh& mesh) {
        MeshOps::finish(mesh);
        return std::make_shared<Mesh>(std::move(mesh));
    }
    float radius_, cellSize_;
    std::vector<Cell> cells_;
};

// One kind of obstacle's box colliders, on one piece under the island (its looks are in the Scenery).
struct Colliders {
    std::vector<std::pair<glm::vec3, glm::vec3>> boxes;  // size, centre (island-local)
    void addBox(glm::vec3 size, glm::vec3 centre) { boxes.emplace_back(size, centre); }
    void make(const char* name, IslandParts& parts, int parent) {
        if (boxes.empty()) return;
        IslandParts::Piece piece;
        piece.name = name;
        piece.parent = parent;
        piece.boxes = std::move(boxes);
        parts.add(std::move(piece));
    }
};

// The buildings', a landmark's or a stone ring's merged mesh and box colliders, on one piece under the
// island.
struct ObstacleSet {
    Mesh mesh;
    std::vector<std::pair<glm::vec3, glm::vec3>> boxes;  // size, centre (island-local)
    void addBox(glm::vec3 size, glm::vec3 centre) { boxes.emplace_back(size, centre); }
    // The piece's index, or -1 when the set is empty.
    int make(const char* name, IslandParts& parts, int parent, std::shared_ptr<Material> material,
             bool collide = true, float cullDistance = 0.0f) {
        if (mesh.positions.empty()) return -1;
        IslandParts::Piece piece;
        piece.name = name;
        piece.parent = parent;
        MeshOps::finish(mesh);
        piece.mesh = std::make_shared<Mesh>(std::move(mesh));
        piece.material = std::move(material);
        piece.cullDistance = cullDistance;
        if (collide) piece.boxes = std::move(boxes);
        return parts.add(std::move(piece));
    }
};

// Draws random spots for rocks, trees and buildings. The search area and the shape are in world
// coordinates, but the point handed back is relative to the centre, ready for a child of the
// island root.
struct Scatter {
    const IslandShape& shape;
    glm::vec2 centre;
    // A point on dry ground away from the runway pads, or false after a few tries.
    bool find(Dice& dice, float radius, float minHeight, float maxHeight, float padClearance,
              glm::vec2 around, glm::vec3& out) const {
        for (int attempt = 0; attempt < 12; ++attempt) {
            // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
            // radius, and the inner half of the radius holds a quarter of the area. Without it
            // they would crowd the middle.
            const float a = dice.range(0.0f, 6.2831853f), r = radius * std::sqrt(dice.uniform());
            const glm::vec2 p = around + glm::vec2(std::cos(a), std::sin(a)) * r;
            const float h = shape.height(p.x, p.y);
            if (h < minHeight || h > maxHeight || shape.distanceToPad(p.x, p.y) < padClearance) continue;
            // Not on a steep slope: compare with the ground a few metres away.
            const float slope =
                std::abs(shape.height(p.x + 6.0f, p.y) - h) + std::abs(shape.height(p.x, p.y + 6.0f) - h);
            // The limit is on the sum of both height differences, so 4 m along x and 3 m along z
            // is rejected. Along one axis alone, 6 m over 6 m is 45 degrees.
            if (slope > 6.0f) continue;
            out = glm::vec3(p.x - centre.x, h, p.y - centre.y);
            return true;
        }
        // Callers skip the item, so their counts are upper limits. Failed tries have still used up
        // dice.
        return false;
    }
};

// Hangs a skirt under a terrain part's four edges, `depth` metres down, facing out of the part: where
// a neighbour is drawn coarser or finer the two edges do not meet, and the skirt fills the crack.
void addSkirt(Mesh& m, int cellsX, int cellsZ, float depth) {
    const uint32_t row = uint32_t(cellsX + 1);
    auto index = [row](int ix, int iz) { return uint32_t(iz) * row + uint32_t(ix); };
    std::vector<uint32_t> ring;  // the edge's vertices once round
    ring.reserve(2 * (size_t(cellsX) + size_t(cellsZ)));
    for (int ix = 0; ix < cellsX; ++ix) ring.push_back(index(ix, 0));
    for (int iz = 0; iz < cellsZ; ++iz) ring.push_back(index(cellsX, iz));
    for (int ix = cellsX; ix > 0; --ix) ring.push_back(index(ix, cellsZ));
    for (int iz = cellsZ; iz > 0; --iz) ring.push_back(index(0, iz));
    const glm::vec3 middle = (m.boundsMin + m.boundsMax) * 0.5f;
    const size_t n = ring.size();
    const uint32_t first = uint32_t(m.positions.size());
    for (uint32_t top : ring) {
        m.positions.push_back(m.positions[top] - glm::vec3(0, depth, 0));
        m.normals.push_back(m.normals[top]);
        m.uvs.push_back(m.uvs[top]);
        m.colors.push_back(m.colors[top]);
    }
    for (size_t i = 0; i < n; ++i) {
        const uint32_t t0 = ring[i], t1 = ring[(i + 1) % n];
        const uint32_t b0 = first + uint32_t(i), b1 = first + uint32_t((i + 1) % n);
        const glm::vec3 face =
            glm::cross(m.positions[t1] - m.positions[t0], m.positions[b1] - m.positions[t0]);
        const glm::vec3 out = m.positions[t0] - middle;
        if (glm::dot(glm::vec2(face.x, face.z), glm::vec2(out.x, out.z)) >= 0.0f)
            m.indices.insert(m.indices.end(), {t0, t1, b1, t0, b1, b0});
        else
            m.indices.insert(m.indices.end(), {t0, b1, t1, t0, b0, b1});
    }
    MeshOps::finish(m);
}

void addTerrain(IslandParts& parts, const IslandShape& shape, int cells) {
    const IslandData& is = shape.island();
    const float side = is.radius * 2.0f;
    IslandParts::Piece terrain;
    terrain.name = "Terrain";
    terrain.parent = 0;
    terrain.position = {-is.radius, 0.0f, -is.radius};
    const glm::vec2 corner = is.centre - glm::vec2(is.radius);
    auto height = [&shape, corner](float x, float z) { return shape.height(corner.x + x, corner.y + z); };
    TerrainBuilder::Grid grid;
    grid.origin = {0.0f, 0.0f};
    grid.size = {side, side};
    grid.cellsX = grid.cellsZ = cells;
    TerrainBuilder::Colours colours;
    colours.grassTop = std::max(60.0f, is.peak * 0.55f);
    colours.rockTop = std::max(colours.grassTop + 40.0f, is.peak * 0.9f);
    // The shape is sampled once at the grid's vertices; the mesh (which also asks for neighbours to
    // find its normals) reads the same table, bilinearly, so it matches the height field exactly.
    std::vector<float> heights = TerrainBuilder::sample(grid, height);
    const int n = cells + 1;
    const float cell = side / float(cells);
    auto table = [&heights, n, cell](float x, float z) {
        const float fx = std::clamp(x / cell, 0.0f, float(n - 1)),
                    fz = std::clamp(z / cell, 0.0f, float(n - 1));
        const int ix = std::min(int(fx), n - 2), iz = std::min(int(fz), n - 2);
        const float tx = fx - float(ix), tz = fz - float(iz);
        auto h = [&](int i, int k) { return heights[size_t(k) * size_t(n) + size_t(i)]; };
        return (h(ix, iz) * (1 - tx) + h(ix + 1, iz) * tx) * (1 - tz) +
               (h(ix, iz + 1) * (1 - tx) + h(ix + 1, iz + 1) * tx) * tz;
    };
    auto material = Material::makeLit(glm::vec4(1.0f));
    static const auto grain = Textures::noise(128, glm::vec4(1.0f), 0.18f, 3);
    material->mainTexture = grain;
    material->mainTextureScale = glm::vec2(side / 40.0f);
    terrain.terrainSamples = n;
    terrain.cellSize = glm::vec2(cell);
    const glm::vec3 boxMin(0.0f, *std::min_element(heights.begin(), heights.end()), 0.0f);
    const glm::vec3 boxMax(side, *std::max_element(heights.begin(), heights.end()), side);
    // The meshes are renderers of the collider's piece (its heights move there once they are built).

    // A grid over part of the island, its uvs running over the whole island as one grid's would.
    auto mesh = [&](glm::vec2 origin, float size, int partCells) {
        TerrainBuilder::Grid g;
        g.origin = origin;
        g.size = glm::vec2(size);
        g.cellsX = g.cellsZ = partCells;
        Mesh m = TerrainBuilder::grid(g, table, colours);
        for (glm::vec2& uv : m.uvs) uv = (origin + uv * size) / side;
        return m;
    };
    auto look = [&] {
        IslandParts::Look l;
        l.material = material;
        l.castShadows = false;
        l.rangeMin = boxMin;
        l.rangeMax = boxMax;
        return l;
    };
    // The parts, each with its coarser stand-ins; the skirts hang as deep as the coarsest stand-in's
    // edge strays from the finest's (the largest crack two neighbours can leave), and a metre more.
    const int partCells = cells / kTerrainParts;
    const float partSize = side / float(kTerrainParts);
    for (int pz = 0; pz < kTerrainParts; ++pz)
        for (int px = 0; px < kTerrainParts; ++px) {
            const glm::vec2 origin(float(px) * partSize, float(pz) * partSize);
            std::vector<Mesh> levels;
            levels.push_back(mesh(origin, partSize, partCells));
            for (const auto& [share, from] : kTerrainLods)
                levels.push_back(mesh(origin, partSize, partCells / share));
            float depth = 1.0f;
            {
                const Mesh& fine = levels.front();
                const Mesh& coarse = levels.back();
                const int coarseCells = partCells / kTerrainLods[std::size(kTerrainLods) - 1].first;
                const int step = partCells / coarseCells;
                auto strays = [&](int ix, int iz) {
                    // The coarse edge between its vertices, against the fine vertex there.
                    const int cx = std::min(ix / step, coarseCells - 1),
                              cz = std::min(iz / step, coarseCells - 1);
                    const float tx = float(ix - cx * step) / float(step),
                                tz = float(iz - cz * step) / float(step);
                    auto h = [&](int i, int k) {
                        return coarse.positions[size_t(k) * size_t(coarseCells + 1) + size_t(i)].y;
                    };
                    const float c = (h(cx, cz) * (1 - tx) + h(cx + 1, cz) * tx) * (1 - tz) +
                                    (h(cx, cz + 1) * (1 - tx) + h(cx + 1, cz + 1) * tx) * tz;
                    return std::abs(fine.positions[size_t(iz) * size_t(partCells + 1) + size_t(ix)].y - c);
                };
                float worst = 0.0f;
                for (int i = 0; i <= partCells; ++i)
                    worst = std::max(
                        {worst, strays(i, 0), strays(i, partCells), strays(0, i), strays(partCells, i)});
                depth += worst;
            }
            for (size_t level = 0; level < levels.size(); ++level) {
                const int c = level == 0 ? partCells : partCells / kTerrainLods[level - 1].first;
                addSkirt(levels[level], c, c, depth);
            }
            IslandParts::Look part = look();
            part.mesh = std::make_shared<Mesh>(std::move(levels.front()));
            for (size_t level = 1; level < levels.size(); ++level)
                part.lods.push_back(
                    {std::make_shared<Mesh>(std::move(levels[level])), kTerrainLods[level - 1].second});
            part.cullDistance = kTerrainFar;
            terrain.looks.push_back(std::move(part));
        }
    // The whole island in one mesh for the view from afar.
    IslandParts::Look far = look();
    far.mesh = std::make_shared<Mesh>(mesh({0.0f, 0.0f}, side, kTerrainFarCells));
    far.drawnFrom = kTerrainFar;
    terrain.looks.push_back(std::move(far));
    terrain.heights = std::move(heights);
    parts.add(std::move(terrain));
}

// Low-poly spheres show less than the round one they stand for; stand-ins are scaled up by the
// square root of the ratio of their cross-sections' areas (8 segments: 0.90 of the circle, 5: 0.76,
// 4: 0.64).
constexpr float kCoarseGrowth = 1.09f, kFarGrowth = 1.19f;

void addRocks(Scenery& scenery, IslandParts& parts, const Scatter& s, Dice& dice, int count) {
    Colliders set;
    const float radius = s.shape.island().radius * 0.8f;
    const Mesh near = MeshBuilder::sphere(0.5f, 7, 5),
               coarse = MeshBuilder::sphere(0.5f * kCoarseGrowth, 5, 3),
               far = MeshBuilder::sphere(0.5f * kFarGrowth, 4, 2);
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        if (!s.find(dice, radius, -2.0f, 1e6f, 30.0f, s.centre, p)) continue;
        const float size = dice.range(3.0f, 12.0f);
        const glm::vec3 scale(size * dice.range(0.8f, 1.4f), size * dice.range(0.5f, 1.0f),
                              size * dice.range(0.8f, 1.4f));
        const float grey = dice.range(0.38f, 0.55f);
        const glm::vec4 colour{grey, grey * 0.97f, grey * 0.93f, 1.0f};
        const glm::mat4 m = place(p + glm::vec3(0, scale.y * 0.25f, 0), dice.range(0.0f, 360.0f), scale);
        scenery.add(p, Scenery::kNear, coloured(near, colour), m);
        scenery.add(p, Scenery::kCoarse, coloured(coarse, colour), m);
        scenery.add(p, Scenery::kFar, coloured(far, colour), m);
        const float r = std::max(scale.x, scale.z) * 0.75f;
        set.addBox({r, scale.y, r}, p + glm::vec3(0, scale.y * 0.25f, 0));
    }
    set.make("Rocks", parts, 0);
}

void addTrees(Scenery& scenery, IslandParts& parts, const Scatter& s, Dice& dice, int count) {
    Colliders set;
    const float radius = s.shape.island().radius * 0.75f;
    const glm::vec4 bark{0.36f, 0.25f, 0.16f, 1.0f};
    const Mesh trunk = coloured(MeshBuilder::cylinder(0.35f, 1.0f, 6), bark),
               coarseTrunk = coloured(MeshBuilder::cylinder(0.35f, 1.0f, 4), bark);
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        if (!s.find(dice, radius, 3.0f, s.shape.island().peak * 0.8f, 25.0f, s.centre, p)) continue;
        const float h = dice.range(8.0f, 18.0f);
        const float green = dice.range(0.0f, 1.0f);
        const glm::vec4 leaves(0.12f + 0.1f * green, 0.30f + 0.15f * green, 0.12f, 1.0f);
        const glm::mat4 stem = place(p + glm::vec3(0, h * 0.2f, 0), 0.0f, {1.0f, h * 0.4f, 1.0f});
        scenery.add(p, Scenery::kNear, trunk, stem);
        scenery.add(p, Scenery::kCoarse, coarseTrunk, stem);
        // The far stand-in is the crown alone: the trunk is under a pixel wide from there.
        if (green > 0.5f) {  // a conifer
            const glm::mat4 m = place(p + glm::vec3(0, h * 0.6f, 0));
            scenery.add(p, Scenery::kNear, coloured(MeshBuilder::cone(h * 0.25f, h * 0.8f, 8), leaves), m);
            scenery.add(p, Scenery::kCoarse,
                        coloured(MeshBuilder::cone(h * 0.25f * kCoarseGrowth, h * 0.8f, 5), leaves), m);
            scenery.add(p, Scenery::kFar,
                        coloured(MeshBuilder::cone(h * 0.25f * kFarGrowth, h * 0.8f, 4), leaves), m);
        } else {  // a broadleaf crown
            const glm::mat4 m = place(p + glm::vec3(0, h * 0.65f, 0), 0.0f, {1.0f, 0.85f, 1.0f});
            scenery.add(p, Scenery::kNear, coloured(MeshBuilder::sphere(h * 0.3f, 8, 6), leaves), m);
            scenery.add(p, Scenery::kCoarse,
                        coloured(MeshBuilder::sphere(h * 0.3f * kCoarseGrowth, 5, 3), leaves), m);
            scenery.add(p, Scenery::kFar, coloured(MeshBuilder::sphere(h * 0.3f * kFarGrowth, 4, 2), leaves),
                        m);
        }
        set.addBox({h * 0.3f, h, h * 0.3f}, p + glm::vec3(0, h * 0.5f, 0));
    }
    set.make("Trees", parts, 0);
}

// A window's quad: the front face of its box (1.4 x 1.6 x 0.2 m), facing +z or -z.
Mesh windowFace(float side) {
    Mesh m;
    const float x = 0.7f, y = 0.8f, z = 0.1f * side;
    m.positions = {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}};
    m.normals.assign(4, glm::vec3(0, 0, side));
    m.indices = side > 0 ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2};
    return m;
}

void addBuildings(Scenery& scenery, IslandParts& parts, const Scatter& s, Dice& dice, int count,
                  const std::string& kind) {
    ObstacleSet walls;
    const IslandData& is = s.shape.island();
    // Towns gather beside the first runway; elsewhere buildings stand near the middle.
    glm::vec2 town = is.centre;
    if (!s.shape.runways().empty()) {
        const RunwayData& r = s.shape.runways().front();
        const glm::vec3 m = r.pointAt(r.length * 0.5f, -(r.width * 0.5f + IslandShape::kApron + 150.0f));
        town = {m.x, m.z};
    }
    const float spread = kind == "station" ? 250.0f : 450.0f;
    const glm::vec4 palette[] = {{0.92f, 0.90f, 0.84f, 1},
                                 {0.85f, 0.74f, 0.60f, 1},
                                 {0.75f, 0.80f, 0.85f, 1},
                                 {0.90f, 0.82f, 0.70f, 1},
                                 {0.70f, 0.72f, 0.74f, 1}};
    const glm::vec4 roofs[] = {{0.62f, 0.24f, 0.18f, 1}, {0.35f, 0.33f, 0.34f, 1}, {0.50f, 0.30f, 0.22f, 1}};
    const Mesh window = MeshBuilder::box({1.4f, 1.6f, 0.2f});
    const Mesh faces[] = {windowFace(-1.0f), windowFace(1.0f)};
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        if (!s.find(dice, spread, 2.0f, 200.0f, 20.0f, town, p)) continue;
        const bool tall = kind == "town" && dice.uniform() < 0.25f;
        const bool hangar = kind == "airport" || kind == "station";
        const glm::vec3 size = hangar ? glm::vec3(dice.range(20, 40), dice.range(8, 14), dice.range(20, 40))
                               : tall ? glm::vec3(dice.range(12, 18), dice.range(20, 45), dice.range(12, 18))
                                      : glm::vec3(dice.range(8, 14), dice.range(5, 8), dice.range(8, 12));
        const glm::vec3 base = p - glm::vec3(0, 1.0f, 0);  // sunk a little into sloping ground
        const float height = size.y + 1.0f;
        MeshOps::append(walls.mesh, coloured(MeshBuilder::box({size.x, height, size.z}), palette[i % 5]),
                        place(base + glm::vec3(0, height * 0.5f, 0)));
        if (!tall && !hangar)
            MeshOps::append(
                walls.mesh, coloured(MeshBuilder::cone(size.x * 0.72f, 3.5f, 4), roofs[i % 3]),
                place(base + glm::vec3(0, height + 1.75f, 0), 45.0f, {1.0f, 1.0f, size.z / size.x}));
        walls.addBox({size.x, height, size.z}, base + glm::vec3(0, height * 0.5f, 0));
        // Windows on the south and north faces; about a third of them lit.
        for (float y = 2.5f; y < height - 1.5f; y += 3.5f)
            for (float x = -size.x * 0.5f + 2.0f; x < size.x * 0.5f - 1.5f; x += 3.0f) {
                if (dice.uniform() > 0.35f) continue;
                for (int side = 0; side < 2; ++side) {
                    const float z = side == 0 ? -1.0f : 1.0f;
                    scenery.addWindow(p, window, faces[side],
                                      place(base + glm::vec3(x + 0.7f, y, z * (size.z * 0.5f + 0.05f))));
                }
            }
    }
    // Buildings (boxes and roofs, a few triangles each) keep one mesh per island at every distance.
    walls.make("Buildings", parts, 0, Material::makeLit());
}

void addStoneRing(IslandParts& parts, const StoneRingData& ring, const IslandShape& shape) {
    ObstacleSet set;
    const glm::vec2 c = shape.island().centre;
    for (int i = 0; i < ring.stones; ++i) {
        const float a = 6.2831853f * float(i) / float(ring.stones);
        const glm::vec2 p = ring.centre + glm::vec2(std::cos(a), std::sin(a)) * ring.radius;
        const float ground = shape.height(p.x, p.y);
        const glm::vec3 local(p.x - c.x, ground, p.y - c.y);
        const glm::vec3 size(4.0f, ring.height + 2.0f, 2.5f);
        const float yaw = -glm::degrees(a) + 90.0f;
        MeshOps::append(set.mesh, coloured(MeshBuilder::box(size), {0.55f, 0.54f, 0.50f, 1.0f}),
                        place(local + glm::vec3(0, size.y * 0.5f - 2.0f, 0), yaw));
        set.addBox({4.0f, size.y, 4.0f}, local + glm::vec3(0, size.y * 0.5f - 2.0f, 0));
    }
    set.make(ring.name.c_str(), parts, 0, Material::makeLit());
}

void addLandmark(IslandParts& parts, const LandmarkData& l, const IslandShape& shape) {
    ObstacleSet set, glow;
    const glm::vec2 c = shape.island().centre;
    const glm::vec3 p(l.position.x - c.x, shape.height(l.position.x, l.position.y), l.position.y - c.y);
    const float h = l.height;
    const glm::vec4 white{0.93f, 0.93f, 0.92f, 1}, red{0.80f, 0.15f, 0.12f, 1}, grey{0.55f, 0.57f, 0.6f, 1};
    if (l.kind == "mast") {
        MeshOps::append(set.mesh, coloured(MeshBuilder::frustum(1.2f, 0.3f, h, 6), red),
                        place(p + glm::vec3(0, h * 0.5f, 0)));
        MeshOps::append(glow.mesh, MeshBuilder::sphere(0.8f, 8, 6), place(p + glm::vec3(0, h + 0.5f, 0)));
        set.addBox({2.5f, h, 2.5f}, p + glm::vec3(0, h * 0.5f, 0));
    } else if (l.kind == "dish") {
        MeshOps::append(set.mesh, coloured(MeshBuilder::cylinder(1.0f, h * 0.6f, 8), grey),
                        place(p + glm::vec3(0, h * 0.3f, 0)));
        glm::mat4 m = glm::translate(glm::mat4(1.0f), p + glm::vec3(0, h * 0.75f, 0));
        m = glm::rotate(m, glm::radians(50.0f), glm::vec3(1, 0, 0));
        MeshOps::append(set.mesh, coloured(MeshBuilder::frustum(h * 0.15f, h * 0.45f, h * 0.15f, 20), white),
                        m);
        set.addBox({h * 0.9f, h, h * 0.9f}, p + glm::vec3(0, h * 0.5f, 0));
    } else if (l.kind == "lighthouse") {
        for (int band = 0; band < 4; ++band)
            MeshOps::append(
                set.mesh,
                coloured(MeshBuilder::frustum(3.2f - 0.35f * band, 2.85f - 0.35f * band, h / 4.0f, 16),
                         band % 2 ? red : white),
                place(p + glm::vec3(0, h * (band + 0.5f) / 4.0f, 0)));
        MeshOps::append(glow.mesh, MeshBuilder::cylinder(1.6f, 2.5f, 12),
                        place(p + glm::vec3(0, h + 1.25f, 0)));
        MeshOps::append(set.mesh, coloured(MeshBuilder::cone(2.0f, 1.8f, 12), red),
                        place(p + glm::vec3(0, h + 3.4f, 0)));
        set.addBox({6.5f, h + 4.0f, 6.5f}, p + glm::vec3(0, (h + 4.0f) * 0.5f, 0));
    } else {  // a control tower
        MeshOps::append(set.mesh, coloured(MeshBuilder::cylinder(2.5f, h, 12), white),
                        place(p + glm::vec3(0, h * 0.5f, 0)));
        MeshOps::append(glow.mesh, MeshBuilder::cylinder(4.5f, 3.0f, 12),
                        place(p + glm::vec3(0, h + 1.5f, 0)));
        MeshOps::append(set.mesh, coloured(MeshBuilder::cylinder(5.0f, 0.6f, 12), grey),
                        place(p + glm::vec3(0, h + 3.3f, 0)));
        set.addBox({10.0f, h + 4.0f, 10.0f}, p + glm::vec3(0, (h + 4.0f) * 0.5f, 0));
    }
    const int o = set.make(l.name.c_str(), parts, 0, Material::makeLit());
    auto lamp = Material::makeUnlit(l.kind == "mast" ? glm::vec4(1.0f, 0.2f, 0.1f, 1)
                                                     : glm::vec4(1.0f, 0.92f, 0.6f, 1));
    lamp->emission = glm::vec3(0.5f);
    if (o >= 0) glow.make("Lamp", parts, o, lamp, false);
}

// A renderer for a piece's own mesh or one of its further looks: both carry the same drawing fields.
template <class Look>
MeshRenderer* addRenderer(GameObject* o, const Look& look) {
    auto* renderer = o->addComponent<MeshRenderer>(look.mesh, look.material);
    renderer->castShadows = look.castShadows;
    renderer->lods = look.lods;
    renderer->cullDistance = look.cullDistance;
    renderer->drawnFrom = look.drawnFrom;
    renderer->rangeMin = look.rangeMin;
    renderer->rangeMax = look.rangeMax;
    return renderer;
}
}  // namespace

int IslandBuilder::terrainCells(const IslandData& island) {
    // Keeps cells from growing too coarse: a radius of 1500 gives about 23 m per cell, where 96
    // cells would give about 31 m.
    return island.radius >= 1500.0f ? 128 : 96;
}

std::shared_ptr<const IslandParts> IslandBuilder::prepare(const WorldData& world, const IslandData& is) {
    std::vector<RunwayData> runways;
    for (const auto& r : world.runways)
        if (r.island == is.name) runways.push_back(r);
    const IslandShape shape(is, runways);

    auto parts = std::make_shared<IslandParts>();
    IslandParts::Piece root;
    root.name = rootName(is.name);
    root.position = {is.centre.x, 0.0f, is.centre.y};
    parts->add(std::move(root));

    addTerrain(*parts, shape, terrainCells(is));
    for (const auto& r : runways) RunwayBuilder::plan(r, *parts, 0);

    Dice dice(uint32_t(is.seed) + 1u);
    const Scatter scatter{shape, is.centre};
    Scenery scenery(is.radius);
    addRocks(scenery, *parts, scatter, dice, is.rocks);
    addTrees(scenery, *parts, scatter, dice, is.trees);
    addBuildings(scenery, *parts, scatter, dice, is.buildings, is.kind);
    auto lit = Material::makeUnlit({1.0f, 0.85f, 0.45f, 1.0f});
    lit->emission = {0.6f, 0.5f, 0.25f};
    scenery.make(*parts, 0, Material::makeLit(), lit);
    for (const auto& ring : world.stoneRings)
        if (ring.island == is.name) addStoneRing(*parts, ring, shape);
    for (const auto& l : world.landmarks)
        if (l.island == is.name) addLandmark(*parts, l, shape);
    // Nothing reads an island's meshes once they are drawn (bounds stay): the renderer may free them.
    for (IslandParts::Piece& piece : parts->pieces) {
        if (piece.mesh) piece.mesh->freeAfterUpload = true;
        for (auto& lod : piece.lods) lod.mesh->freeAfterUpload = true;
    }
    return parts;
}

GameObject* IslandBuilder::assemble(const IslandParts& parts) {
    std::vector<GameObject*> made;
    made.reserve(parts.pieces.size());
    for (const IslandParts::Piece& piece : parts.pieces) {
        Transform* parent = piece.parent >= 0 ? made[size_t(piece.parent)]->transform() : nullptr;
        GameObject* o = GameObject::create(piece.name, parent);
        if (!piece.tag.empty()) o->setTag(piece.tag);
        if (!piece.layer.empty()) o->setLayer(piece.layer);
        const glm::vec3 euler(0.0f, piece.heading, 0.0f);
        if (piece.worldPose || !parent) {
            o->transform()->setPosition(piece.position);
            o->transform()->setEulerAngles(euler);
        } else {
            o->transform()->setLocalPosition(piece.position);
            o->transform()->setLocalEulerAngles(euler);
        }
        if (piece.mesh) addRenderer(o, piece)->receiveShadows = piece.receiveShadows;
        for (const IslandParts::Look& look : piece.looks) addRenderer(o, look);
        for (const auto& [size, centre] : piece.boxes) o->addComponent<BoxCollider>(size, centre);
        if (piece.terrainSamples > 0)
            o->addComponent<TerrainCollider>()->setHeights(piece.terrainSamples, piece.terrainSamples,
                                                           piece.heights, piece.cellSize);
        made.push_back(o);
    }
    return made.empty() ? nullptr : made.front();
}

GameObject* IslandBuilder::build(const WorldData& world, const IslandData& island) {
    return assemble(*prepare(world, island));
}
