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
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ & 0xffffff) / float(0x1000000);
    }
    float range(float a, float b) { return a + (b - a) * uniform(); }

  private:
    uint32_t state_;
};

// The terrain's stand-ins: grid cells along a side, and metres from the camera from which each is drawn.
constexpr std::pair<int, float> kTerrainLods[] = {{64, 1800.0f}, {32, 3600.0f}, {16, 7000.0f}};
// Rocks and trees (a few metres across) are under a pixel beyond this many metres.
constexpr float kSmallObstacleCullDistance = 5000.0f;

glm::mat4 place(glm::vec3 p, float yawDeg = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p);
    m = glm::rotate(m, glm::radians(yawDeg), glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

Mesh coloured(Mesh m, glm::vec4 c) {
    MeshOps::setColor(m, c);
    return m;
}

// One kind of obstacle: a merged mesh and its box colliders, on one piece under the island.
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

struct Scatter {
    const IslandShape& shape;
    glm::vec2 centre;
    // A point on dry ground away from the runway pads, or false after a few tries.
    bool find(Dice& dice, float radius, float minHeight, float maxHeight, float padClearance,
              glm::vec2 around, glm::vec3& out) const {
        for (int attempt = 0; attempt < 12; ++attempt) {
            const float a = dice.range(0.0f, 6.2831853f), r = radius * std::sqrt(dice.uniform());
            const glm::vec2 p = around + glm::vec2(std::cos(a), std::sin(a)) * r;
            const float h = shape.height(p.x, p.y);
            if (h < minHeight || h > maxHeight || shape.distanceToPad(p.x, p.y) < padClearance) continue;
            // Not on a steep slope: compare with the ground a few metres away.
            const float slope =
                std::abs(shape.height(p.x + 6.0f, p.y) - h) + std::abs(shape.height(p.x, p.y + 6.0f) - h);
            if (slope > 6.0f) continue;
            out = glm::vec3(p.x - centre.x, h, p.y - centre.y);
            return true;
        }
        return false;
    }
};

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
    auto mesh = std::make_shared<Mesh>(TerrainBuilder::grid(grid, table, colours));
    auto material = Material::makeLit(glm::vec4(1.0f));
    static const auto grain = Textures::noise(128, glm::vec4(1.0f), 0.18f, 3);
    material->mainTexture = grain;
    material->mainTextureScale = glm::vec2(side / 40.0f);
    terrain.mesh = std::move(mesh);
    terrain.material = std::move(material);
    terrain.castShadows = false;
    // Coarser grids over the same heights for the view from afar: a cell stays within a few pixels
    // of the full grid's at 1280x720 (the farthest is 16 x 16 cells, 512 triangles).
    for (const auto& [lodCells, from] : kTerrainLods) {
        if (lodCells >= cells) continue;
        TerrainBuilder::Grid coarse = grid;
        coarse.cellsX = coarse.cellsZ = lodCells;
        terrain.lods.push_back({std::make_shared<Mesh>(TerrainBuilder::grid(coarse, table, colours)), from});
    }
    terrain.terrainSamples = n;
    terrain.heights = std::move(heights);
    terrain.cellSize = glm::vec2(cell);
    parts.add(std::move(terrain));
}

void addRocks(IslandParts& parts, const Scatter& s, Dice& dice, int count) {
    ObstacleSet set;
    const float radius = s.shape.island().radius * 0.8f;
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        if (!s.find(dice, radius, -2.0f, 1e6f, 30.0f, s.centre, p)) continue;
        const float size = dice.range(3.0f, 12.0f);
        const glm::vec3 scale(size * dice.range(0.8f, 1.4f), size * dice.range(0.5f, 1.0f),
                              size * dice.range(0.8f, 1.4f));
        const float grey = dice.range(0.38f, 0.55f);
        MeshOps::append(set.mesh,
                        coloured(MeshBuilder::sphere(0.5f, 7, 5), {grey, grey * 0.97f, grey * 0.93f, 1.0f}),
                        place(p + glm::vec3(0, scale.y * 0.25f, 0), dice.range(0.0f, 360.0f), scale));
        const float r = std::max(scale.x, scale.z) * 0.75f;
        set.addBox({r, scale.y, r}, p + glm::vec3(0, scale.y * 0.25f, 0));
    }
    set.make("Rocks", parts, 0, Material::makeLit(), true, kSmallObstacleCullDistance);
}

void addTrees(IslandParts& parts, const Scatter& s, Dice& dice, int count) {
    ObstacleSet set;
    const float radius = s.shape.island().radius * 0.75f;
    const Mesh trunk = coloured(MeshBuilder::cylinder(0.35f, 1.0f, 6), {0.36f, 0.25f, 0.16f, 1.0f});
    for (int i = 0; i < count; ++i) {
        glm::vec3 p;
        if (!s.find(dice, radius, 3.0f, s.shape.island().peak * 0.8f, 25.0f, s.centre, p)) continue;
        const float h = dice.range(8.0f, 18.0f);
        const float green = dice.range(0.0f, 1.0f);
        const glm::vec4 leaves(0.12f + 0.1f * green, 0.30f + 0.15f * green, 0.12f, 1.0f);
        MeshOps::append(set.mesh, trunk, place(p + glm::vec3(0, h * 0.2f, 0), 0.0f, {1.0f, h * 0.4f, 1.0f}));
        if (green > 0.5f)  // a conifer
            MeshOps::append(set.mesh, coloured(MeshBuilder::cone(h * 0.25f, h * 0.8f, 8), leaves),
                            place(p + glm::vec3(0, h * 0.6f, 0)));
        else  // a broadleaf crown
            MeshOps::append(set.mesh, coloured(MeshBuilder::sphere(h * 0.3f, 8, 6), leaves),
                            place(p + glm::vec3(0, h * 0.65f, 0), 0.0f, {1.0f, 0.85f, 1.0f}));
        set.addBox({h * 0.3f, h, h * 0.3f}, p + glm::vec3(0, h * 0.5f, 0));
    }
    set.make("Trees", parts, 0, Material::makeLit(), true, kSmallObstacleCullDistance);
}

void addBuildings(IslandParts& parts, const Scatter& s, Dice& dice, int count, const std::string& kind) {
    ObstacleSet walls, windows;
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
                for (float side : {-1.0f, 1.0f})
                    MeshOps::append(windows.mesh, MeshBuilder::box({1.4f, 1.6f, 0.2f}),
                                    place(base + glm::vec3(x + 0.7f, y, side * (size.z * 0.5f + 0.05f))));
            }
    }
    walls.make("Buildings", parts, 0, Material::makeLit());
    auto lit = Material::makeUnlit({1.0f, 0.85f, 0.45f, 1.0f});
    lit->emission = {0.6f, 0.5f, 0.25f};
    windows.make("Windows", parts, 0, lit, false);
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

}  // namespace

int IslandBuilder::terrainCells(const IslandData& island) {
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
    addRocks(*parts, scatter, dice, is.rocks);
    addTrees(*parts, scatter, dice, is.trees);
    addBuildings(*parts, scatter, dice, is.buildings, is.kind);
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
        if (piece.mesh) {
            auto* renderer = o->addComponent<MeshRenderer>(piece.mesh, piece.material);
            renderer->castShadows = piece.castShadows;
            renderer->lods = piece.lods;
            renderer->cullDistance = piece.cullDistance;
            renderer->receiveShadows = piece.receiveShadows;
        }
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
