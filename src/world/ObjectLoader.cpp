#include "world/ObjectLoader.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "progress/GameSettings.h"
#include "progress/Registry.h"
#include "services/NativeController.h"
#include "world/WorldFeed.h"

namespace {
const std::string kFolder = "Islands/";
}  // namespace

ObjectLoader::ObjectLoader() {
    exposeMethod("checkDistance", &ObjectLoader::checkDistance);
    exposeMethod("loadObject", &ObjectLoader::loadObject);
    exposeMethod("unloadObject", &ObjectLoader::unloadObject);
}

float ObjectLoader::calculateDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float ObjectLoader::loadDistance() const {
    return GameSettings::instance().objectLoadDistance + objectRadius;
}

void ObjectLoader::awake() {
    countOfLoadedObjects = 0;
    invokeRepeating("checkDistance", 0.0f, kCheckInterval);
    thisTransform = transform();
    // A job position or a home among the loader's objects is where the island is reached.
    if (const std::optional<glm::vec3> place = WorldFeed::current().placeAmong(gameObject())) {
        ownPosition = {place->x, 0.0f, place->z};
    } else {
        const glm::vec3 p = transform()->position();
        ownPosition = {p.x + distanceFromCenter.x, 0.0f, p.z + distanceFromCenter.z};
    }
}

void ObjectLoader::onDisable() {
    // A routine stops with its object; a load it left half done must not block the next one.
    loadingInProgress = false;
}

bool ObjectLoader::findPlayerPosition(glm::vec3& out) {
    if (!player) {
        if (GameObject* p = GameObject::findWithTag("Player")) player = p->transform();
    }
    if (Transform* t = player.get()) {
        out = t->position();
        return true;
    }
    // No aircraft yet (or no more): where it starts. Free flight with a saved home starts there; every
    // other start is the active start marker (free flight's default one too).
    WorldFeed& feed = WorldFeed::current();
    const bool freeFlight = feed.startsAtSavedHome();
    if (freeFlight) {
        const glm::vec3 saved = feed.savedHomePosition();
        if (!math::equal(saved, glm::vec3(0.0f))) {
            out = saved;
            return true;
        }
    }
    if (GameObject* marker = GameObject::findWithTag("StartPosition")) {
        out = marker->transform()->position();
        return true;
    }
    if (freeFlight) {  // no marker in the scene: the world's origin
        out = glm::vec3(0.0f);
        return true;
    }
    return false;
}

void ObjectLoader::checkDistance() {
    glm::vec3 p;
    if (!findPlayerPosition(p)) return;  // nothing to measure from yet
    playerPosition = p;
    const float d = calculateDistance(p, ownPosition);
    if (d < loadDistance() && !loadedObject) {
        if (firstCheck) {
            loadObject();
        } else if (!loadingInProgress) {
            loadingInProgress = true;
            startRoutine(loadObjectAsync());
        }
    } else if (d > unloadDistance()) {
        unloadObject();
    }

    if (!math::equal(ownPosition, glm::vec3(0.0f))) {
        WorldFeed& feed = WorldFeed::current();
        const glm::vec3 nearest = feed.nearestIslandPosition();
        if (d < kNearestIslandRange) {
            if (!math::equal(nearest, ownPosition)) feed.setNearestIslandPosition(ownPosition);
        } else if (math::equal(nearest, ownPosition)) {
            feed.setNearestIslandPosition(glm::vec3(0.0f));
        }
    }
    firstCheck = false;
}

void ObjectLoader::adopt(GameObject* instance) {
    loadedObject = instance;
    if (!instance) return;
    // The island keeps its stored pose under the loader (the loaders stand at the world's origin).
    instance->setActive(true);
    // The island's runways join the radar's markers.
    Registry::setInt("doRadarRefresh", 1);
    ++countOfLoadedObjects;
    ++totalLoads_;
}

void ObjectLoader::loadObject() {
    if (loadedObject || prefabName.empty()) return;
    NativeController::trackEvent("load_island_" + prefabName);
    loadedResource = Templates::load(kFolder + prefabName);
    adopt(Templates::instantiate(loadedResource, transform()));
}

Routine ObjectLoader::loadObjectAsync() {
    if (loadedObject || prefabName.empty()) {
        loadingInProgress = false;
        co_return;
    }
    NativeController::trackEvent("load_island_" + prefabName);
    const std::shared_ptr<AsyncOperation> load = Templates::loadAsync(kFolder + prefabName);
    // The wait holds a plain pointer (the frame's `load` keeps the operation alive), as a named
    // awaitable: g++ 12 mishandles a temporary awaitable that owns a shared pointer.
    const AsyncOperation* operation = load.get();
    RoutineAwait untilLoaded = WaitUntil([operation] { return operation->isDone(); });
    co_await untilLoaded;
    // Made meanwhile by a load at once (a tool asked for the whole world): keep the one there is.
    if (loadedObject) {
        loadingInProgress = false;
        co_return;
    }
    loadedResource = load->asset();
    GameObject* instance = Templates::instantiate(loadedResource, transform());
    if (instance) Log::info("loaded {}", instance->name());
    adopt(instance);
    loadingInProgress = false;
}

void ObjectLoader::unloadObject() {
    // Without an instance there is nothing to unload; a background load under way lands, and the next
    // check unloads it if the aircraft is still far.
    GameObject* instance = loadedObject.get();
    if (!instance) return;
    loadingInProgress = false;  // so that the island comes back with the aircraft
    GameObject::destroy(instance);
    loadedObject.reset();
    loadedResource.reset();
    Templates::unloadUnusedAssets();
    ++totalUnloads_;
}

void ObjectLoader::holdEveryObject() {
    for (GameObject* o : World::current().objects())
        for (ObjectLoader* loader : o->getComponents<ObjectLoader>()) {
            loader->cancelInvoke("checkDistance");
            loader->loadObject();
            loader->firstCheck = false;
        }
}
