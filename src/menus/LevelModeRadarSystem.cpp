/*
 * Adds a timed snapshot to the base radar for random-checkpoint levels and filters each tag's
 * markers by distance before drawing.
 */
#include "menus/LevelModeRadarSystem.h"

#include "platform/Log.h"
#include "progress/Level.h"
#include "progress/Registry.h"

void LevelModeRadarSystem::start() {
    AbstractRadarSystem::start();
    const Level* level = GameManager::instance().getCurrentLevel();
    if (level && level->gameType == Level::GameType::RandomCheckPoints) {
        Log::info("radar: random rings, a new snapshot every 2 s");
        invokeRepeating("refreshMarkerObjects", 2.0f, 2.0f);
    }
}

void LevelModeRadarSystem::DrawNav(const std::string& tag, const std::vector<glm::vec3>& objectslists,
                                   const std::shared_ptr<Image>& navtexture) {
    for (const glm::vec3& p : objectslists) {
        // The distance includes height: a marker 6000 m away and 8000 m up is exactly at the 10000
        // m limit and is still drawn; anything farther is skipped.
        if (glm::distance(Registry::vehicleCurrentPosition, p) > kRange) continue;
        drawMarker(tag, p, Registry::vehicleCurrentPosition, navtexture, 1.0f, true);
    }
}
