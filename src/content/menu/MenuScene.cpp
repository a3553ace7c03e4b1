#include "content/menu/MenuScene.h"

#include <algorithm>
#include <cmath>

#include "content/menu/MenuShowcase.h"
#include "content/menu/MenuWorldCameraScript.h"
#include "content/world/IslandBuilder.h"
#include "content/world/WorldData.h"
#include "content/world/WorldFile.h"
#include "content/world/WorldSky.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WaterSurface.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"

namespace {

constexpr float kFieldOfView = 50.0f;  // degrees, vertical
// Half the view's width at the widest screen the game expects (21:9), with a margin for the island's
// far shore: an island outside this wedge from both ends of the flight never comes into view.
constexpr float kHalfWidthDegrees = 62.0f;
// Where the showcase rides in the world camera's view, in the camera's level frame (x right, z
// ahead): right of the middle and below the horizon, so the islands stay clear on the left.
const glm::vec3 kShowcaseOffset{7.0f, -8.5f, 28.0f};

bool seenFrom(const glm::vec2& eye, const IslandData& island) {
    const glm::vec2 to = island.centre - eye;
    const float d = glm::length(to);
    if (d <= island.radius) return true;
    if (d - island.radius > MenuScene::kFarClip) return false;
    const float bearing = glm::degrees(std::atan2(to.x, to.y));  // from due north towards east
    const float off = std::abs(std::remainder(bearing - MenuScene::kHeading, 360.0f));
    const float halfSize = glm::degrees(std::asin(std::min(island.radius / d, 1.0f)));
    return off - halfSize < kHalfWidthDegrees;
}

// Only the islands the flight can see are built: each island template is a full terrain with its
// height field and obstacles, and the menu must start at once.
bool seenOnTheFlight(const IslandData& island) {
    const float endZ = MenuWorldCameraScript::kDefaultEndPoint;
    return seenFrom({MenuScene::kLineX, MenuScene::kStartZ}, island) ||
           seenFrom({MenuScene::kLineX, endZ}, island);
}

}  // namespace

glm::vec4 MenuScene::skyReflection() {
    if (!RenderSettings::skybox) return {0.19f, 0.30f, 0.47f, 1.0f};  // the cameras' own default
    return glm::mix(RenderSettings::skybox->zenithColor, RenderSettings::skybox->horizonColor, 0.5f);
}

std::string MenuScene::shownAircraft() {
    Vehicles& catalogue = Vehicles::instance();
    std::string selected = Registry::getSelectedVehicle();
    if (catalogue.getByName(selected)) return selected;
    const Vehicle* first = catalogue.getByIndex(0);
    return first ? first->name : std::string();
}

void MenuScene::build(const WorldData& w) {
    // Light and sky at the menu's hour.
    GameObject* sunObject = GameObject::create("Sun");
    auto* sun = sunObject->addComponent<Light>();
    sun->shadows = Light::Shadows::Soft;
    WorldSky::apply(kHour, sun);

    GameObject* sea = GameObject::create("Sea");
    auto* water = sea->addComponent<WaterSurface>();
    water->waterColor = glm::vec4(w.waterColor, 1.0f);
    water->size = 8.0f * WorldFile::kHalfWorld;  // past the far clip from anywhere on the flight

    GameObject* islands = GameObject::create("Islands");
    for (const auto& island : w.islands)
        if (seenOnTheFlight(island)) Templates::instantiate("Islands/" + island.name, islands->transform());

    // The world camera: the one ear of the scene, flying north along the line.
    GameObject* menuWorld = GameObject::create("MenuWorld");
    GameObject* cameraObject = GameObject::create(kWorldCamera, menuWorld->transform());
    cameraObject->setTag("MainCamera");
    auto* camera = cameraObject->addComponent<Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->nearClipPlane = 2.0f;  // the showcase is the nearest thing, tens of metres ahead
    camera->farClipPlane = kFarClip;
    camera->backgroundColor = MenuScene::skyReflection();
    cameraObject->addComponent<AudioListener>();
    cameraObject->transform()->setLocalPosition({kLineX, kAltitude, kStartZ});
    cameraObject->transform()->setLocalEulerAngles({kPitch, kHeading, 0.0f});
    cameraObject->addComponent<MenuWorldCameraScript>();

    // The showcase rides with the camera, kept level against its pitch (turned with its heading).
    GameObject* holder = GameObject::create(kPlaneObjectsHolder, cameraObject->transform());
    const glm::quat heading(glm::radians(glm::vec3(0.0f, kHeading, 0.0f)));
    const glm::quat level = glm::inverse(cameraObject->transform()->rotation()) * heading;
    holder->transform()->setLocalRotation(level);
    holder->transform()->setLocalPosition(level * kShowcaseOffset);
    MenuShowcase::build(holder->transform(), shownAircraft());
}
