#pragma once
// What the world's components are told about the play in progress: the level being flown (none in
// free flight), where the aircraft starts before it exists, the nearest island for the waypoint arrow,
// the job position or home among a loader's objects, and the cockpit's wind name. The game session
// installs its answer (the world never asks the session itself); without one the base answers as for
// a free flight outside any play. Main thread only.
#include <optional>
#include <string>

#include <glm/glm.hpp>

class GameObject;
class Level;

class WorldFeed {
  public:
    virtual ~WorldFeed() = default;

    // The mission or lesson being flown; none in free flight, try and contracts.
    virtual const Level* currentLevel();
    // Free flight (and contracts): before the aircraft exists it starts at the saved home, if any.
    virtual bool startsAtSavedHome();
    virtual glm::vec3 savedHomePosition();
    virtual glm::vec3 nearestIslandPosition();
    virtual void setNearestIslandPosition(const glm::vec3& position);
    // The position of a job position, else of a home, among the object's active descendants.
    virtual std::optional<glm::vec3> placeAmong(GameObject* object);
    // The wind's name for the cockpit's weather line.
    virtual void publishWeather(const std::string& windName);

    // The installed feed, or the base.
    static WorldFeed& current();
    // Not owned; nullptr puts the base back.
    static void install(WorldFeed* feed);
};
