// Streaming by distance in a world with real physics: a test island template (staged, as the world's
// islands are) under one loader whose reference point is 1000 m east of the origin, load distance
// 5500 + 2000 = 7500 m, unload beyond 8500 m.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/PlayerModel.h"
#include "session/GameManager.h"
#include "session/SessionWorldFeed.h"
#include "world/ObjectLoader.h"
#include "world/ResourceLoaderScript.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;
std::atomic<int> gPrepared{0};

struct TestParts {
    float size = 50.0f;
};

class ObjectLoaderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Templates::defineStaged(
            "Islands/Test",
            []() -> std::shared_ptr<const void> {
                ++gPrepared;
                return std::make_shared<TestParts>();
            },
            [](const void* parts) {
                GameObject* o = GameObject::create("Island Test");
                o->addComponent<BoxCollider>(glm::vec3(static_cast<const TestParts*>(parts)->size));
                return o;
            });
        Templates::define("Other/Beacon", [] { return GameObject::create("Beacon"); });
    }
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearRecent();
        Store::openMemory();
        GameSettings::resetForTests();
        PlayerModel::resetForTests();
        GameManager::resetForTests();
        SessionWorldFeed::install();
        ObjectLoader::resetCountsForTests();
        gPrepared = 0;
        world->addSystem(std::make_unique<PhysicsWorld>());
        world->setDeterministicLoads(true);  // a background load lands after a fixed number of frames
        loader = makeLoader("Test Loader", {1000.0f, 0.0f, 0.0f});
    }
    // As a scene sets it up: its fields are set before its creation step runs.
    ObjectLoader* makeLoader(const std::string& name, glm::vec3 centre) {
        world->beginBuild();
        GameObject* o = GameObject::create(name);
        ObjectLoader* l = o->addComponent<ObjectLoader>();
        l->prefabName = "Test";
        l->objectRadius = 2000.0f;
        l->distanceFromCenter = centre;
        world->endBuild();
        return l;
    }
    void TearDown() override {
        WorldFeed::install(nullptr);
        world.reset();
        Templates::unloadUnusedAssets();
        GameManager::resetForTests();
        PlayerModel::resetForTests();
        GameSettings::resetForTests();
        Store::close();
    }
    // The aircraft, `east` metres east of the loader's reference point (height does not count).
    GameObject* aircraftAt(float east) {
        if (!aircraft) {
            aircraft = GameObject::create("Aircraft");
            aircraft->setTag("Player");
        }
        aircraft->transform()->setPosition({1000.0f + east, 900.0f, 0.0f});
        return aircraft;
    }
    GameObject* marker(glm::vec3 at) {
        GameObject* m = GameObject::create("Start");
        m->setTag("StartPosition");
        m->transform()->setPosition(at);
        return m;
    }
    int instances() const {
        int n = 0;
        for (GameObject* o : world->objects()) n += o->name() == "Island Test";
        return n;
    }
    // Past the next distance check (every 3 s) and the frames a background load takes.
    void nextCheck() { world->simulate(ObjectLoader::kCheckInterval + 0.2f, kFrame); }

    std::unique_ptr<World> world = std::make_unique<World>();
    ObjectLoader* loader = nullptr;
    GameObject* aircraft = nullptr;
};

// Loads below 7500 m, keeps it up to 8500 m, unloads beyond.
TEST_F(ObjectLoaderTest, LoadsWithinTheDistanceAndUnloadsBeyondTheBand) {
    EXPECT_FLOAT_EQ(loader->loadDistance(), 7500.0f);
    EXPECT_FLOAT_EQ(loader->unloadDistance(), 8500.0f);
    aircraftAt(7500.0f);
    world->frame(kFrame);
    EXPECT_EQ(instances(), 0) << "exactly 7500 m is not within";
    aircraftAt(7499.0f);
    nextCheck();
    EXPECT_EQ(instances(), 1);
    EXPECT_EQ(loader->loadedObject->transform()->parent(), loader->transform());
    aircraftAt(8500.0f);
    nextCheck();
    EXPECT_EQ(instances(), 1) << "within the band nothing changes";
    aircraftAt(8501.0f);
    nextCheck();
    EXPECT_EQ(instances(), 0);
    EXPECT_EQ(ObjectLoader::totalUnloads(), 1);
    EXPECT_EQ(Templates::loadedAssetCount(), 0u) << "the island's parts went with it";
}

// The first check runs in the first frame and builds what is near at once, in that frame.
TEST_F(ObjectLoaderTest, AMissionsFirstCheckMeasuresFromItsStartMarker) {
    GameManager::instance().gameMode = GameManager::GameMode::Mission;
    marker({1000.0f + 3000.0f, 0.0f, 0.0f});
    world->frame(kFrame);
    EXPECT_EQ(instances(), 1);
    EXPECT_TRUE(Log::recentContains("analytics event: android_load_island_Test"));
    EXPECT_FLOAT_EQ(loader->playerPosition.x, 4000.0f);
}

// Free flight without a home starts at the default marker, and so is measured from it (not from the
// world's origin); with a home, from the home.
TEST_F(ObjectLoaderTest, FreeFlightMeasuresFromWhereTheAircraftStarts) {
    GameManager::instance().gameMode = GameManager::GameMode::Free;
    GameObject::destroy(loader->gameObject());
    loader = makeLoader("Far Loader", {9000.0f, 0.0f, 0.0f});  // 9 km from the origin
    GameObject* m = marker({8000.0f, 0.0f, 0.0f});
    world->frame(kFrame);
    EXPECT_EQ(instances(), 1);

    // A saved home far away: the first check of a fresh scene measures from it.
    loader->unloadObject();
    world->frame(kFrame);
    PlayerModel::instance().savePosition({-9000.0f, 5.0f, 0.0f}, glm::quat(1, 0, 0, 0), "Home");
    m->setActive(false);
    ObjectLoader* second = makeLoader("Other Loader", {-8000.0f, 0.0f, 0.0f});
    world->frame(kFrame);
    EXPECT_FLOAT_EQ(second->playerPosition.x, -9000.0f);
    EXPECT_TRUE(second->loadedObject);
}

// An island left behind comes back when the aircraft returns, by a background load; a loader never
// has two loads under way nor two instances.
TEST_F(ObjectLoaderTest, AnUnloadedIslandComesBackInTheBackground) {
    aircraftAt(0.0f);
    world->frame(kFrame);
    ASSERT_EQ(instances(), 1);
    aircraftAt(9000.0f);
    nextCheck();
    ASSERT_EQ(instances(), 0);
    EXPECT_FALSE(loader->loadingInProgress);

    aircraftAt(100.0f);
    loader->checkDistance();
    ASSERT_TRUE(loader->loadingInProgress) << "the check asked for a background load";
    world->frame(kFrame);
    EXPECT_EQ(instances(), 0) << "not in the frame that asked";
    // Checks while the load is under way start no second load.
    loader->checkDistance();
    loader->checkDistance();
    for (int i = 0; i < 5; ++i) world->frame(kFrame);
    EXPECT_EQ(instances(), 1);
    EXPECT_FALSE(loader->loadingInProgress);
    EXPECT_EQ(gPrepared.load(), 2);
    EXPECT_EQ(ObjectLoader::totalLoads(), 2);
    EXPECT_TRUE(Log::recentContains("loaded Island Test"));
    nextCheck();
    EXPECT_EQ(instances(), 1);
}

TEST_F(ObjectLoaderTest, AnEmptyTemplateNameNeverLoads) {
    loader->prefabName = "";
    aircraftAt(0.0f);
    world->frame(kFrame);
    nextCheck();
    EXPECT_EQ(instances(), 0);
    EXPECT_FALSE(loader->loadingInProgress);
    EXPECT_FALSE(Log::recentContains("load_island_"));
}

// Within 1500 m of a loader's reference point it is the nearest island; leaving resets it to none,
// unless another loader took it over.
TEST_F(ObjectLoaderTest, KeepsTheNearestIsland) {
    glm::vec3& nearest = GameManager::instance().nearestIslandPosition;
    aircraftAt(1400.0f);
    world->frame(kFrame);
    EXPECT_EQ(nearest, glm::vec3(1000.0f, 0.0f, 0.0f));
    aircraftAt(1600.0f);
    nextCheck();
    EXPECT_EQ(nearest, glm::vec3(0.0f));
    aircraftAt(0.0f);
    nextCheck();
    nearest = {5.0f, 0.0f, 5.0f};  // taken over by another loader
    aircraftAt(2000.0f);
    nextCheck();
    EXPECT_EQ(nearest, glm::vec3(5.0f, 0.0f, 5.0f));
}

TEST_F(ObjectLoaderTest, AResourceLoaderMakesItsObjectOnceAndTakesItAlong) {
    GameObject* o = GameObject::create("Resources");
    auto* r = o->addComponent<ResourceLoaderScript>();
    r->resourceName = "Beacon";
    world->simulate(0.1f, kFrame);
    EXPECT_EQ(GameObject::find("Beacon"), nullptr) << "not before 0.2 s";
    world->simulate(0.2f, kFrame);
    ASSERT_NE(GameObject::find("Beacon"), nullptr);
    r->loadResource();
    int beacons = 0;
    for (GameObject* g : world->objects()) beacons += g->name() == "Beacon";
    EXPECT_EQ(beacons, 1);
    GameObject::destroy(o);
    world->frame(kFrame);
    world->frame(kFrame);
    EXPECT_EQ(GameObject::find("Beacon"), nullptr);
}

}  // namespace
