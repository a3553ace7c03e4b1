// The game scene's job positions and homes with their scripts, and the radar templates, from the
// world's data.
#include <gtest/gtest.h>

#include "content/places/PlacesScene.h"
#include "content/places/RadarTemplates.h"
#include "content/world/WorldContent.h"
#include "content/world/WorldData.h"
#include "menus/FreeModeRadarSystem.h"
#include "menus/LevelModeRadarSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WaterSurface.h"
#include "platform/store/Store.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "session/GameManager.h"
#include "session/HomePositionScript.h"
#include "session/JobPositionScript.h"

namespace {

// Loads a copy of the world's scene with the places' scripts added, and checks it against the same
// WorldData it was built from. The scene is defined once for the suite; load() then sets the game
// mode, builds a fresh world and runs one frame, after which all() gathers the scripts to inspect.
// Free flight must hold a script for each job position and home, a mission none. The radar
// templates are checked apart from the scene's objects, by instantiating each one.
constexpr const char* kScene = "Scenes/places-test";

class PlacesInTheScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Log::setQuiet(true);
        WorldContent::registerAll();
        // The world's own scene under another name, with the places' scripts added after it.
        Scenes::define(kScene, *Scenes::builder(WorldContent::kSceneName));
        PlacesScene::addToScene(kScene, WorldContent::data());
    }
    void SetUp() override {
        Store::openMemory();
        PlayerModel::resetForTests();
        Registry::resetForTests();
        GameManager::resetForTests();
    }
    void load(GameManager::GameMode mode) {
        // Set before the scene loads, so that its scripts find the right mode from their first
        // step.
        GameManager::instance().gameMode = mode;
        world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        ASSERT_TRUE(world->loadScene(kScene));
        world->frame(1.0f / 45.0f);
    }
    void TearDown() override {
        // The world goes before the state its scripts use is reset and the store is closed.
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
        GameManager::resetForTests();
        PlayerModel::resetForTests();
        Store::close();
    }
    // Takes at most one T per object. The pointers belong to the world and end with it.
    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (GameObject* o : world->objects())
            if (auto* c = o->getComponent<T>()) out.push_back(c);
        return out;
    }
    std::unique_ptr<World> world;
};

TEST_F(PlacesInTheScene, EveryJobPositionAndHomeHasItsScriptAndData) {
    // Bought before loading, so the home's script already finds it owned when it chooses its tag
    // and materials.
    PlayerModel::instance().markHomeBought("Harbour Villa");
    load(GameManager::GameMode::Free);
    const WorldData& w = *WorldContent::data();
    const auto jobs = all<JobPositionScript>();
    ASSERT_EQ(jobs.size(), w.jobs.size());
    for (const JobPositionScript* j : jobs) {
        const JobPlace* place = nullptr;
        // Matched by name, so the order of objects in the scene need not follow the data.
        for (const JobPlace& p : w.jobs)
            if (p.place.name == j->gameObject()->name()) place = &p;
        ASSERT_TRUE(place) << j->gameObject()->name();
        // The size check comes first because offer 0 is read next; each place needs at least one
        // offer.
        ASSERT_EQ(j->jobs.size(), place->offers.size());
        EXPECT_EQ(j->jobs[0].title, place->offers[0].title);
        EXPECT_EQ(j->jobs[0].price, place->offers[0].price);
        EXPECT_EQ(j->jobs[0].destination, place->offers[0].destination);
        EXPECT_TRUE(j->gameObject()->compareTag(JobPositionScript::kActiveTag));
    }
    const auto homes = all<HomePositionScript>();
    ASSERT_EQ(homes.size(), w.homes.size());
    for (const HomePositionScript* h : homes) {
        const bool owned = h->gameObject()->name() == "Harbour Villa";
        EXPECT_EQ(h->gameObject()->tag(),
                  owned ? HomePositionScript::kOwnedTag : HomePositionScript::kForSaleTag);
        // Fatal because the icon and light are dereferenced below.
        ASSERT_TRUE(h->icon && h->stand && h->light) << h->gameObject()->name();
        // Compares pointers: the icon must use the very material the script holds for that state.
        // The colours are compared separately below, since two distinct materials could still look
        // alike.
        EXPECT_EQ(h->icon->material, owned ? h->ownedHomeMaterial : h->homeMaterial);
        EXPECT_EQ(h->light->material, owned ? h->ownedLightMaterial : h->lightMaterial);
        EXPECT_NE(h->ownedHomeMaterial->color, h->homeMaterial->color) << "told apart at a glance";
        EXPECT_TRUE(h->thisAnimator);
        EXPECT_TRUE(h->thisCollider);
    }
}

TEST_F(PlacesInTheScene, NoJobPositionsOrHomesInAMission) {
    load(GameManager::GameMode::Mission);
    // A second frame after the one in load(), giving any removal asked for there time to take
    // effect.
    world->frame(1.0f / 45.0f);
    EXPECT_TRUE(all<JobPositionScript>().empty());
    EXPECT_TRUE(all<HomePositionScript>().empty());
}

TEST_F(PlacesInTheScene, TheRadarTemplatesHaveAnIconForEveryTag) {
    load(GameManager::GameMode::Free);
    for (const char* path : {RadarTemplates::kFreeMode, RadarTemplates::kLevelMode}) {
        ASSERT_TRUE(Templates::exists(path)) << path;
        GameObject* o = Templates::instantiate(path);
        ASSERT_TRUE(o);
        // Each template carries one of two radar classes, so the second is tried when the first is
        // absent; the checks need only their common base.
        const AbstractRadarSystem* r = o->getComponent<FreeModeRadarSystem>();
        if (!r) r = o->getComponent<LevelModeRadarSystem>();
        ASSERT_TRUE(r) << path;
        // Icons and tags are two lists that must match in length, and an empty icon slot fails as
        // well.
        EXPECT_EQ(r->Navtexture.size(), r->ObjectTag.size()) << path;
        for (const auto& icon : r->Navtexture) EXPECT_TRUE(icon) << path;
    }
}

}  // namespace
