/*
 * Defines the menu scene under its name once the world's data and a data record for each catalogue
 * aircraft are found.
 */
#include "content/menu/MenuContent.h"

#include <stdexcept>

#include "content/aircraft/AircraftTemplates.h"
#include "content/menu/MenuScene.h"
#include "content/world/WorldContent.h"
#include "platform/Scenes.h"
#include "progress/Vehicles.h"

void MenuContent::registerAll() {
    const WorldData* world = WorldContent::data();
    if (!world) throw std::runtime_error("menu scene: the world's content is not registered");
    for (const auto& vehicle : Vehicles::instance().all())
        if (!AircraftTemplates::data(vehicle->name))
            throw std::runtime_error("menu scene: no aircraft data for the catalogue's \"" + vehicle->name +
                                     "\" to build its showcase model from");
    // The builder keeps the raw world pointer until the scene is built, so that data must outlive
    // the definition.
    Scenes::define(MenuScene::kName, [world] { MenuScene::build(*world); });
}
