/*
 * Begins the play and then puts the aircraft into the scene. The creation step only wakes the game
 * manager; the first frame schedules the loading by name, which picks a template, then a pose,
 * then creates the aircraft and hands its transform to the game manager. Game time is paused while
 * the aircraft is being placed.
 */
#include "session/SelectedVehicleLoaderScript.h"

#include <memory>

#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TimerUtil.h"
#include "session/GameManager.h"
#include "world/LevelWind.h"

namespace {
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}

SelectedVehicleLoaderScript::SelectedVehicleLoaderScript() {
    // invoke() in start() finds the method by this string, so both spellings must agree.
    exposeMethod("loadVehicle", &SelectedVehicleLoaderScript::loadVehicle);
}

void SelectedVehicleLoaderScript::awake() {
    GameManager::instance().awakeGame();
}

void SelectedVehicleLoaderScript::start() {
    invoke("loadVehicle", 0.01f);
}

std::string SelectedVehicleLoaderScript::safeGetSelectedVehicleName() {
    std::string name = Registry::getSelectedVehicle();
    if (name.empty()) {
        // The default is stored as well as returned, so later readers of the registry see the
        // aircraft that is really flown.
        name = GameManager::instance().defaultPlane;
        Registry::setSelectedVehicle(name);
    }
    return name;
}

void SelectedVehicleLoaderScript::loadVehicle() {
    GameManager& game = GameManager::instance();

    // 1. Which aircraft: a mission or lesson flies its own, every other mode the selected one.
    std::string name;
    // Stays null outside missions and training; the aircraft choice and the wind below both take
    // null to mean "no level".
    const Level* level = game.isMissionOrTraining() ? game.getCurrentLevel() : nullptr;
    name = level ? level->vehicleName : safeGetSelectedVehicleName();
    if (!Templates::exists("Planes/" + name)) {
        Log::error("no aircraft template \"Planes/{}\"; flying \"{}\" instead", name, game.defaultPlane);
        name = game.defaultPlane;
        if (!Templates::exists("Planes/" + name)) {
            Log::error("no aircraft template \"Planes/{}\" either; back to the menu", name);
            World::current().loadScene(GameSettings::instance().menuScene);
            return;
        }
    }
    currentVehicleName = name;

    // Paused only after the early return above, so each pause here meets its release at the end,
    // even when no aircraft was created.
    TimerUtil::pause();

    // 2. Where: the active start marker, or the saved free-flight position.
    glm::vec3 position;
    glm::quat rotation;
    if (GameObject* marker = GameObject::findWithTag("StartPosition")) {
        // The lift keeps the aircraft clear of the ground: a marker at height 100 gives 102, a
        // saved height of 100 gives 101.
        position = marker->transform()->position() + 2.0f * kUp;
        rotation = marker->transform()->rotation();
    } else {
        position = PlayerModel::instance().getSavedPosition() + 1.0f * kUp;
        rotation = PlayerModel::instance().getSavedRotation();
    }

    // 3. The aircraft itself. Its camera switcher picks the remembered camera when it starts.
    GameObject* vehicle = Templates::instantiate("Planes/" + name, position, rotation);
    // Wind and the game manager's transform are set before activation, so whatever activation
    // starts already finds them.
    if (vehicle) {
        // Its wind: the world's weather for the level being flown, asked every physics step.
        if (auto* plane = vehicle->getComponent<PlaneScript>())
            plane->windSource = std::make_shared<LevelWind>(level);
        game.currentVehicleTransform = vehicle->transform();
        vehicle->setActive(true);
        Log::info("aircraft \"{}\" at ({:.1f}, {:.1f}, {:.1f})", name, position.x, position.y, position.z);
    }

    TimerUtil::release();
}
