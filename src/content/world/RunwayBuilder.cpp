#include "content/world/RunwayBuilder.h"

#include <algorithm>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/toolkit/Textures.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float kSlabDepth = 1.0f;    // m of collider below the surface
constexpr float kMarkedEnd = 260.0f;  // m of runway that each end of the markings picture covers
constexpr float kPictureEnd = 0.2f;   // of the picture's height: the bars and touchdown marks of one end
// The edge, threshold and end lights (2 m boxes) are under a pixel beyond this many metres; the
// approach lights, scene objects of their own, show a runway from farther out.
constexpr float kLightsCullDistance = 5000.0f;

// The top face with the markings (v along the runway) and a shallow skirt down to the terrain.
std::shared_ptr<Mesh> surfaceMesh(float width, float length) {
    auto mesh = std::make_shared<Mesh>();
    const float hw = width * 0.5f, hl = length * 0.5f;
    // The picture's ends (threshold bars and touchdown marks) keep their painted size at each end and
    // only the centre line between them stretches, so a long runway's bars are not drawn huge.
    const float end = std::min(kMarkedEnd, length * 0.25f);
    const float stations[] = {-hl, -hl + end, hl - end, hl};
    const float vs[] = {1.0f, 1.0f - kPictureEnd, kPictureEnd, 0.0f};
    for (int i = 0; i < 4; ++i) {
        mesh->positions.push_back({-hw, 0, stations[i]});
        mesh->positions.push_back({hw, 0, stations[i]});
        mesh->uvs.push_back({0, vs[i]});
        mesh->uvs.push_back({1, vs[i]});
    }
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t a = 2 * i, b = a + 1, c = a + 3,
                       d = a + 2;  // left, right at this station; then the next
        mesh->indices.insert(mesh->indices.end(), {a, c, b, a, d, c});
    }
    mesh->normals.assign(mesh->positions.size(), glm::vec3(0, 1, 0));
    mesh->colors.assign(mesh->positions.size(), glm::vec4(1.0f));
    Mesh skirt = MeshBuilder::box({width + 1.0f, 0.5f, length + 1.0f});
    MeshOps::setColor(skirt, glm::vec4(0.25f, 0.25f, 0.26f, 1.0f));
    skirt.uvs.assign(skirt.positions.size(), glm::vec2(0.02f, 0.5f));  // a plain asphalt texel
    // Its top stays well under the markings so the two never fight over depth.
    MeshOps::append(*mesh, skirt, glm::translate(glm::mat4(1.0f), glm::vec3(0, -0.5f, 0)));
    MeshOps::finish(*mesh);
    return mesh;
}

std::shared_ptr<Material> lightMaterial(glm::vec4 colour) {
    auto m = Material::makeUnlit(colour);
    m->emission = glm::vec3(colour) * 0.5f;
    return m;
}

std::shared_ptr<Mesh> lightsMesh(const std::vector<glm::vec3>& points, float size) {
    auto mesh = std::make_shared<Mesh>();
    const Mesh bulb = MeshBuilder::box(glm::vec3(size, size * 0.6f, size));
    for (const auto& p : points) MeshOps::append(*mesh, bulb, glm::translate(glm::mat4(1.0f), p));
    MeshOps::finish(*mesh);
    return mesh;
}

}  // namespace

void RunwayBuilder::plan(const RunwayData& r, IslandParts& parts, int parent) {
    IslandParts::Piece runway;
    runway.name = r.name;
    runway.parent = parent;
    runway.tag = "RunwayMarker";
    runway.layer = "Runway";
    runway.worldPose = true;
    runway.position = r.pointAt(r.length * 0.5f);
    runway.heading = r.heading;
    runway.boxes.emplace_back(glm::vec3(r.width, kSlabDepth, r.length), glm::vec3(0, -kSlabDepth * 0.5f, 0));
    static const auto markings = Textures::runwayMarkings();
    auto surface = Material::makeLit(glm::vec4(1.0f));
    surface->mainTexture = markings;
    runway.mesh = surfaceMesh(r.width, r.length);
    runway.material = surface;
    runway.castShadows = false;
    runway.receiveShadows = false;
    const int index = parts.add(std::move(runway));

    // Edge lights a little outside the paved width; threshold and end bars across it.
    std::vector<glm::vec3> white, green, red;
    const float hw = r.width * 0.5f + 1.5f, hl = r.length * 0.5f;
    for (float z = -hl; z <= hl + 0.1f; z += kLightSpacing) {
        white.push_back({-hw, 0.3f, z});
        white.push_back({hw, 0.3f, z});
    }
    for (float x = -hw; x <= hw + 0.1f; x += 4.0f) {
        green.push_back({x, 0.3f, -hl - 2.0f});
        red.push_back({x, 0.3f, hl + 2.0f});
    }
    struct Row {
        const char* name;
        const std::vector<glm::vec3>& points;
        glm::vec4 colour;
    };
    for (const Row& row : {Row{"EdgeLights", white, {1.0f, 0.95f, 0.75f, 1.0f}},
                           Row{"ThresholdLights", green, {0.2f, 1.0f, 0.35f, 1.0f}},
                           Row{"EndLights", red, {1.0f, 0.2f, 0.15f, 1.0f}}}) {
        IslandParts::Piece lights;
        lights.name = row.name;
        lights.parent = index;
        lights.layer = "Runway";
        lights.mesh = lightsMesh(row.points, 2.0f);
        lights.material = lightMaterial(row.colour);
        lights.castShadows = false;
        lights.cullDistance = kLightsCullDistance;
        parts.add(std::move(lights));
    }
}
