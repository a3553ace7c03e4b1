// The menu scene built from the world's data and the aircraft's models, in a world with real Bullet
// physics: its cameras and ear, the showcase's twelve models, and the world camera's slow flight.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "content/aircraft/AircraftTemplates.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuScene.h"
#include "content/menu/MenuWorldCameraScript.h"
#include "content/models/AircraftModels.h"
#include "content/world/WorldContent.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WaterSurface.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"

namespace {

class MenuSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        registerAircraftTemplates();
        WorldContent::registerAll();
        MenuContent::registerAll();
    }
    void SetUp() override { Registry::resetForTests(); }
    void load() {
        world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        ASSERT_TRUE(world->loadScene(MenuScene::kName));
        world->frame(1.0f / 45.0f);
    }
    void TearDown() override {
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
        Registry::resetForTests();
    }
    // Active or not.
    std::vector<GameObject*> named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (GameObject* o : world->objects())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    GameObject* only(const std::string& name) const {
        auto all = named(name);
        EXPECT_EQ(all.size(), 1u) << name;
        return all.empty() ? nullptr : all.front();
    }
    std::unique_ptr<World> world;
};

TEST_F(MenuSceneTest, ShowsTheSkyTheSeaAndTheIslandsNearTheFlightOnly) {
    load();
    EXPECT_NE(RenderSettings::skybox, nullptr);
    ASSERT_NE(only("Sea"), nullptr);
    EXPECT_NE(only("Sea")->getComponent<WaterSurface>(), nullptr);
    // The two islands either side of the line are there; the far side of the map is not built.
    EXPECT_EQ(named("Island Pine Island").size(), 1u);
    EXPECT_EQ(named("Island IA").size(), 1u);
    int islands = 0;
    for (const auto& island : WorldContent::data()->islands)
        islands += int(named("Island " + island.name).size());
    EXPECT_GE(islands, 3);
    EXPECT_LT(size_t(islands), WorldContent::data()->islands.size());
}

TEST_F(MenuSceneTest, TheWorldCameraIsTheOnlyEnabledCameraAndEar) {
    load();
    GameObject* worldCamera = only(MenuScene::kWorldCamera);
    GameObject* planeCamera = only(MenuScene::kPlaneCamera);
    ASSERT_TRUE(worldCamera && planeCamera);
    EXPECT_EQ(Camera::main(), worldCamera->getComponent<Camera>());
    EXPECT_FALSE(planeCamera->getComponent<Camera>()->enabled());

    // Enabled ones on hidden models count too: they would wake when the model is shown.
    std::vector<GameObject*> cameras, ears;
    for (GameObject* o : world->objects()) {
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) cameras.push_back(o);
        for (AudioListener* l : o->getComponents<AudioListener>())
            if (l->enabled()) ears.push_back(o);
    }
    EXPECT_EQ(cameras, std::vector<GameObject*>{worldCamera});
    EXPECT_EQ(ears, std::vector<GameObject*>{worldCamera});
}

TEST_F(MenuSceneTest, TheShowcaseHoldsOneModelPerAircraftAndShowsTheSelectedOne) {
    struct Case {
        const char* selected;  // in the registry before the scene loads
        const char* shown;
    };
    for (const Case& c : {Case{"", "PLZ 104"}, Case{"Boeing 777", "Boeing 777"},
                          Case{"Eurofighter", "Eurofighter"}, Case{"No Such Plane", "PLZ 104"}}) {
        SCOPED_TRACE(c.selected);
        Registry::setSelectedVehicle(c.selected);
        load();
        GameObject* turntable = only(MenuScene::kTurntable);
        ASSERT_NE(turntable, nullptr);
        EXPECT_TRUE(turntable->transform()->isChildOf(only(MenuScene::kPlaneObjectsHolder)->transform()));

        const auto& catalogue = Vehicles::instance().all();
        ASSERT_EQ(catalogue.size(), 12u);
        ASSERT_EQ(turntable->transform()->childCount(), 12);
        std::set<std::string> active;
        for (size_t i = 0; i < catalogue.size(); ++i) {
            GameObject* model = turntable->transform()->child(int(i))->gameObject();
            EXPECT_EQ(model->name(), catalogue[i]->name);  // in catalogue order
            EXPECT_EQ(named(model->name()).size(), 1u) << "names must be unique: " << model->name();
            EXPECT_NE(model->transform()->find(AircraftModels::kModel), nullptr) << model->name();
            // Only the look: nothing of the flying aircraft, nothing physics sees.
            EXPECT_EQ(model->getComponentInChildren<Rigidbody>(true), nullptr) << model->name();
            EXPECT_EQ(model->getComponentInChildren<Collider>(true), nullptr) << model->name();
            EXPECT_FALSE(model->getComponentsInChildren<MeshRenderer>(true).empty()) << model->name();
            if (model->activeSelf()) active.insert(model->name());
        }
        EXPECT_EQ(active, std::set<std::string>{c.shown});
        GameObject* shown = only(c.shown);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeInHierarchy());
        // The model stands in front of the world camera, below its line of sight's top.
        const Camera* camera = Camera::main();
        const glm::vec3 toModel = shown->transform()->position() - camera->transform()->position();
        EXPECT_GT(glm::dot(glm::normalize(toModel), camera->transform()->forward()),
                  std::cos(glm::radians(25.0f)));
        world.reset();
        Registry::resetForTests();
    }
}

TEST_F(MenuSceneTest, TheWorldCameraFliesSlowlyNorthOverTheSeaAndStartsOver) {
    load();
    Transform* camera = only(MenuScene::kWorldCamera)->transform();
    auto* script = camera->gameObject()->getComponent<MenuWorldCameraScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_FLOAT_EQ(script->speed, 0.5f);
    EXPECT_FLOAT_EQ(script->zLocalPositionEndPoint, 2025.0f);
    EXPECT_FLOAT_EQ(script->startLocalPositionZ, MenuScene::kStartZ);

    // Half a metre a frame along z, whatever the frame time and the time scale.
    const glm::vec3 before = camera->position();
    world->frame(1.0f / 45.0f);
    world->frame(1.0f / 10.0f);
    Time::setTimeScale(0.0f);
    world->frame(1.0f / 45.0f);
    Time::setTimeScale(1.0f);
    const glm::vec3 after = camera->position();
    EXPECT_NEAR(after.z - before.z, 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(after.x, before.x);
    EXPECT_FLOAT_EQ(after.y, before.y);

    // Over open sea the whole way: no island's ground below the camera at any point of the flight.
    ASSERT_LT(MenuScene::kStartZ, script->zLocalPositionEndPoint);
    for (float z = MenuScene::kStartZ; z <= script->zLocalPositionEndPoint; z += 100.0f) {
        const glm::vec3 p(MenuScene::kLineX, MenuScene::kAltitude, z);
        EXPECT_FALSE(Physics::raycast(p, {0, -1, 0}, 1000.0f).has_value()) << "land under z = " << z;
    }
    EXPECT_GT(MenuScene::kAltitude, 30.0f);
    // The same ray finds the ground where there is an island.
    const glm::vec2 pine = WorldContent::data()->island("Pine Island")->centre;
    EXPECT_TRUE(Physics::raycast({pine.x, 1000.0f, pine.y}, {0, -1, 0}, 2000.0f).has_value());

    // The end of the flight: within 1.5 frames' travel of 2025 it starts over; not before.
    struct Case {
        float z;         // local z before the frame
        float expected;  // after it
    };
    for (const Case& c :
         {Case{2023.0f, 2023.5f}, Case{2024.0f, MenuScene::kStartZ}, Case{2024.3f, MenuScene::kStartZ}}) {
        const glm::vec3 p = camera->localPosition();
        camera->setLocalPosition({p.x, p.y, c.z});
        world->frame(1.0f / 45.0f);
        EXPECT_FLOAT_EQ(camera->localPosition().z, c.expected) << "from " << c.z;
        EXPECT_FLOAT_EQ(camera->localPosition().x, p.x);
        EXPECT_FLOAT_EQ(camera->localPosition().y, p.y);
    }
}

}  // namespace
