#pragma once
// Streams one large world piece (an island) by horizontal distance from the aircraft. The loader is a
// light scene object; the detailed model is the stored template "Islands/<prefabName>", created under
// the loader when the aircraft comes within `objectLoadDistance` + `objectRadius` (7500 m with the
// defaults) and destroyed beyond 1000 m more (8500 m); between the two nothing changes.
//
// The check runs every 3 s of game time, the first at once when the scene starts. That first check
// creates what is near at once, in the same frame (before the aircraft exists it measures from the
// active start marker, or a free flight's saved home); every later load runs in the background: the
// template is prepared on a worker thread and only put together in a frame. A loader never has two
// loads under way nor two instances, and an island unloaded comes back when the aircraft does.
//
// It also keeps the nearest island (within 1500 m of a loader's reference point) for the waypoint arrow,
// through the world's feed (GameManager's `nearestIslandPosition`).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class GameObject;
class TemplateAsset;
class Transform;

class ObjectLoader : public Component {
  public:
    static constexpr float kUnloadBand = 1000.0f;          // m beyond the load distance
    static constexpr float kNearestIslandRange = 1500.0f;  // m
    static constexpr float kCheckInterval = 3.0f;          // s

    ObjectLoader();

    // Set in the scene.
    float objectRadius = 2000.0f;        // m, added to the load distance
    std::string prefabName;              // below "Islands/"; empty: never loads
    glm::vec3 distanceFromCenter{0.0f};  // from the loader to the object's centre (x and z)

    // State.
    bool loadingInProgress = false;
    Ref<Transform> player;
    Ref<Transform> thisTransform;
    std::shared_ptr<TemplateAsset> loadedResource;
    Ref<GameObject> loadedObject;
    glm::vec3 playerPosition{0.0f};
    glm::vec3 ownPosition{0.0f};  // y always 0
    bool firstCheck = true;
    static inline int countOfLoadedObjects = 0;  // loads since the latest loader was created

    void checkDistance();
    void loadObject();
    Routine loadObjectAsync();
    void unloadObject();

    float loadDistance() const;
    float unloadDistance() const { return loadDistance() + kUnloadBand; }
    static float calculateDistance(const glm::vec3& a, const glm::vec3& b);

    // Loads and unloads completed this run, every loader together (for the run's report).
    static int totalLoads() { return totalLoads_; }
    static int totalUnloads() { return totalUnloads_; }
    static void resetCountsForTests() { totalLoads_ = totalUnloads_ = 0; }
    // Creates every loader's object at once and stops the streaming (the content viewer and tools that
    // look at the whole world).
    static void holdEveryObject();

  protected:
    void awake() override;
    void onDisable() override;

  private:
    bool findPlayerPosition(glm::vec3& out);
    // Parents, places, activates and counts a fresh instance.
    void adopt(GameObject* instance);
    static inline int totalLoads_ = 0;
    static inline int totalUnloads_ = 0;
};
