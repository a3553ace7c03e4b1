#include "content/menu/MenuShowcase.h"

#include <algorithm>
#include <memory>

#include "content/aircraft/AircraftTemplates.h"
#include "content/menu/MenuScene.h"
#include "content/models/AircraftModels.h"
#include "content/toolkit/MeshBuilder.h"
#include "content/toolkit/MeshOps.h"
#include "content/world/RenderedBounds.h"
#include "content/world/Turntable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Vehicles.h"

namespace {

constexpr float kStandHeight = 0.35f;  // m, the top disc
constexpr float kBaseHeight = 1.1f;    // m, the pedestal under it

void addMesh(GameObject* o, Mesh mesh, const glm::vec4& colour) {
    MeshOps::finish(mesh);
    o->addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Material::makeLit(colour));
}

// A pale disc with a darker rim on a tapered pedestal; its top is at the holder's origin.
void buildStand(Transform* holder) {
    GameObject* stand = GameObject::create("Stand", holder);
    GameObject* top = GameObject::create("Top", stand->transform());
    top->transform()->setLocalPosition({0.0f, -kStandHeight * 0.5f, 0.0f});
    addMesh(top, MeshBuilder::cylinder(MenuShowcase::kStandRadius, kStandHeight, 64),
            {0.86f, 0.87f, 0.89f, 1});
    GameObject* rim = GameObject::create("Rim", stand->transform());
    rim->transform()->setLocalPosition({0.0f, -kStandHeight * 0.5f, 0.0f});
    addMesh(rim,
            MeshBuilder::ring(MenuShowcase::kStandRadius, MenuShowcase::kStandRadius + 0.25f,
                              kStandHeight * 1.2f, 64),
            {0.16f, 0.30f, 0.52f, 1});
    GameObject* base = GameObject::create("Base", stand->transform());
    base->transform()->setLocalPosition({0.0f, -kStandHeight - kBaseHeight * 0.5f, 0.0f});
    addMesh(base,
            MeshBuilder::frustum(MenuShowcase::kStandRadius * 0.55f, MenuShowcase::kStandRadius * 0.92f,
                                 kBaseHeight, 48),
            {0.30f, 0.32f, 0.36f, 1});
}

}  // namespace

GameObject* MenuShowcase::buildModel(const std::string& aircraft, Transform* turntable) {
    const AircraftData* data = AircraftTemplates::data(aircraft);
    if (!data) {
        Log::error("menu showcase: no aircraft data for \"{}\"", aircraft);
        return nullptr;
    }
    // Built inactive and unparented: nothing of it is created before it is shown, and its box is
    // measured in its own frame.
    GameObject* root = GameObject::create(aircraft);
    root->setActive(false);
    AircraftModels::attach(root, *data);
    const RenderedBounds b = RenderedBounds::of(root, true);
    float scale = 1.0f;
    glm::vec3 offset(0.0f);
    if (!b.empty()) {
        scale = kModelSize / std::max({b.max.x - b.min.x, b.max.z - b.min.z, 0.1f});
        // Centred over the axis, wheels (or hull) on the disc.
        offset = glm::vec3(-(b.min.x + b.max.x) * 0.5f, -b.min.y, -(b.min.z + b.max.z) * 0.5f) * scale;
    }
    root->transform()->setParent(turntable, false);
    root->transform()->setLocalPosition(offset);
    root->transform()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    root->transform()->setLocalScale(glm::vec3(scale));
    return root;
}

void MenuShowcase::build(Transform* holder, const std::string& shown) {
    buildStand(holder);

    GameObject* turntable = GameObject::create(MenuScene::kTurntable, holder);
    // The first seconds show the nose quarter; then it comes round.
    turntable->transform()->setLocalEulerAngles({0.0f, 150.0f, 0.0f});
    turntable->addComponent<Turntable>()->degreesPerSecond = kDegreesPerSecond;
    for (const auto& vehicle : Vehicles::instance().all()) {
        GameObject* model = buildModel(vehicle->name, turntable->transform());
        if (model && vehicle->name == shown) model->setActive(true);
    }

    // The shop's view: a little above the disc, from the front quarter, the whole model in frame.
    GameObject* cameraObject = GameObject::create(MenuScene::kPlaneCamera, holder);
    auto* camera = cameraObject->addComponent<Camera>();
    camera->fieldOfView = 40.0f;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = MenuScene::kFarClip;
    camera->depth = 1.0f;
    camera->backgroundColor = MenuScene::skyReflection();
    cameraObject->transform()->setLocalPosition({-9.0f, 5.5f, -16.0f});
    cameraObject->transform()->lookAt(holder->transformPoint({0.0f, 2.0f, 0.0f}));
    camera->setEnabled(false);
}
