/*
 * Places a row of four lamps beside both ends of each runway and gives each row a script that
 * holds the lamp meshes it can show. The build method calls buildEnd twice per runway, and
 * buildEnd positions the row, adds its renderer and wires the script to that renderer. The meshes
 * come from one table that is filled on first use and then shared, as is the material, so further
 * rows add no geometry.
 */
#include "content/world/ApproachLightsBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
const glm::vec4 kWhite{1.0f, 0.97f, 0.90f, 1.0f};
const glm::vec4 kRed{1.0f, 0.10f, 0.06f, 1.0f};

// Four lamps from the row's origin outwards along -x (away from the runway on its left), the one
// nearest the runway last in the angles' order; the outer `whites` lamps white.
std::shared_ptr<Mesh> look(int whites, float lampSize) {
    auto mesh = std::make_shared<Mesh>();
    // Wide lamps push the row apart: a lampSize of 10 gives max(9, 16) = 16 m between centres,
    // leaving 6 m clear between boxes.
    const float spacing = std::max(ApproachLightsBuilder::kLampSpacing, lampSize * 1.6f);
    const glm::vec3 size{lampSize, lampSize * 0.6f, lampSize * 0.5f};
    for (int i = 0; i < 4; ++i) {
        // i = 0 is the outermost lamp (the lowest angle).
        Mesh lamp = MeshBuilder::box(size);
        MeshOps::setColor(lamp, i < whites ? kWhite : kRed);
        const float x = -spacing * float(3 - i);
        MeshOps::append(*mesh, lamp,
                        glm::translate(glm::mat4(1.0f), glm::vec3(x, size.y * 0.5f + 0.3f, 0.0f)));
    }
    MeshOps::finish(*mesh);
    return mesh;
}
}  // namespace

std::shared_ptr<const ApproachLightsScript::Looks> ApproachLightsBuilder::looks() {
    static const std::shared_ptr<const ApproachLightsScript::Looks> shared = [] {
        auto l = std::make_shared<ApproachLightsScript::Looks>();
        // The first index is the number of white lamps, the second the size step. Each step
        // doubles the lamp, so s = 1 is twice kLampSize.
        for (int whites = 0; whites <= 4; ++whites)
            for (int s = 0; s < ApproachLightsScript::kSizes; ++s)
                (*l)[size_t(whites)][size_t(s)] =
                    look(whites, ApproachLightsScript::kLampSize * float(1 << s));
        return std::shared_ptr<const ApproachLightsScript::Looks>(std::move(l));
    }();
    return shared;
}

GameObject* ApproachLightsBuilder::buildEnd(const RunwayData& r, bool reversed, GameObject* parent) {
    GameObject* row = GameObject::create(r.name + (reversed ? " ApproachLights Reverse" : " ApproachLights"),
                                         parent ? parent->transform() : nullptr);
    // On a runway 2000 m long and 30 m wide, the forward row stands 300 m along at side -30, the
    // reverse row 1700 m along at side +30.
    const float along = reversed ? r.length - kAimPoint : kAimPoint;
    // On the left of the landing: for the reverse end, the runway's right.
    const float side = (r.width * 0.5f + kFromEdge) * (reversed ? 1.0f : -1.0f);
    row->transform()->setPosition(r.pointAt(along, side));
    // The half turn for the reverse end also flips local -x, so its lamps still extend away from
    // the runway.
    row->transform()->setEulerAngles({0.0f, r.heading + (reversed ? 180.0f : 0.0f), 0.0f});
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::makeUnlit(glm::vec4(1.0f));
        m->emission = glm::vec3(0.35f);
        return m;
    }();
    // The row starts with the smallest look and no white lamps.
    auto* renderer = row->addComponent<MeshRenderer>((*looks())[0][0], material);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    renderer->cullDistance = 8000.0f;
    auto* script = row->addComponent<ApproachLightsScript>();
    script->looks = looks();
    script->renderer = renderer;
    return row;
}

GameObject* ApproachLightsBuilder::build(const WorldData& world) {
    GameObject* all = GameObject::create("ApproachLights");
    for (const RunwayData& r : world.runways)
        for (bool reversed : {false, true}) buildEnd(r, reversed, all);
    return all;
}
