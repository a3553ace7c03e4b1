#pragma once
// The session's answer to the world's feed: the level and start from `GameManager` and the player's
// saved home, the nearest island in `GameManager::nearestIslandPosition`, the job positions and homes
// among a loader's objects, and the wind's name into the cockpit's weather line.
#include "world/WorldFeed.h"

class SessionWorldFeed : public WorldFeed {
  public:
    const Level* currentLevel() override;
    bool startsAtSavedHome() override;
    glm::vec3 savedHomePosition() override;
    glm::vec3 nearestIslandPosition() override;
    void setNearestIslandPosition(const glm::vec3& position) override;
    std::optional<glm::vec3> placeAmong(GameObject* object) override;
    void publishWeather(const std::string& windName) override;

    static SessionWorldFeed& instance();
    // Installs the shared instance as the world's feed and returns it.
    static SessionWorldFeed& install();
};
