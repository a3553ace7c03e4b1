// The game scene built from the world's data, in a world with real Bullet physics.
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/aircraft/AircraftTemplates.h"
#include "content/world/WorldContent.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/WaterSurface.h"
#include "world/ApproachLightsScript.h"
#include "world/ObjectLoader.h"

namespace {

// Loads the real world scene with physics for each test and checks the objects it produced against
// the layout data, the aircraft templates and each other. Templates and content are registered
// once for the suite, while the world is built, stepped one frame and destroyed around every test.
// The tests find objects by name or tag, then look at their components, layers and positions.
// Later ones go further: they place markers on runways by geometry, cast rays at the ground, and
// move the main camera to see the approach lights change.
class WorldScene : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        registerAircraftTemplates();
        WorldContent::registerAll();
    }
    void SetUp() override {
        world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        // A fatal failure here leaves SetUp at once and gtest skips the test body, so no test runs
        // on a scene that didn't load. TearDown still runs.
        ASSERT_TRUE(world->loadScene("Scenes/world"));
        // The whole archipelago at once (the game streams it in by distance).
        ObjectLoader::holdEveryObject();
        // One step before the test body, so the tests see the world after a first update rather
        // than straight from loading.
        world->frame(1.0f / 45.0f);
    }
    // The render settings and the water's darkness source are static and outlive the world, so
    // they are cleared to keep one test from colouring the next. Doing it after the world is gone
    // also wipes anything its destruction left there.
    void TearDown() override {
        world.reset();
        RenderSettings::reset();
        WaterSurface::setDarknessSource(nullptr);
    }
    // Active or not.
    std::vector<GameObject*> named(const std::string& name) const {
        // Returning every match lets callers prove a name unique by a size of 1. The pointers
        // belong to the world and die with it in TearDown.
        std::vector<GameObject*> out;
        for (GameObject* o : world->objects())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    // Inactive objects must be included, because the start markers are stored inactive and
    // GameObject::findWithTag doesn't return them.
    std::vector<GameObject*> tagged(const std::string& tag) const {
        std::vector<GameObject*> out;
        for (GameObject* o : world->objects())
            if (o->compareTag(tag)) out.push_back(o);
        return out;
    }
    std::unique_ptr<World> world;
};

TEST_F(WorldScene, HoldsTheSeaTheCameraAndTheIslands) {
    GameObject* sea = GameObject::find("WaterCollider");
    ASSERT_NE(sea, nullptr);
    auto* trigger = sea->getComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // The top face of the trigger must lie at height 0: object height plus box centre plus half
    // the box height. A box 10 m high centred at -5 gives -5 + 5 = 0.
    EXPECT_NEAR(sea->transform()->position().y + trigger->center().y + trigger->size().y * 0.5f, 0.0f, 1e-4f);
    EXPECT_NE(sea->getComponent<WaterSurface>(), nullptr);
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(RenderSettings::skybox, nullptr);

    const WorldData& w = *WorldContent::data();
    ASSERT_GE(w.islands.size(), 10u);
    ASSERT_LE(w.islands.size(), 16u);
    for (const auto& island : w.islands) {
        SCOPED_TRACE(island.name);
        EXPECT_TRUE(Templates::exists("Islands/" + island.name));
        const auto roots = named("Island " + island.name);
        ASSERT_EQ(roots.size(), 1u);
        EXPECT_NE(roots[0]->getComponentInChildren<TerrainCollider>(), nullptr);
        // The whole island must fit in a square reaching 10000 m from the origin, not just its
        // centre. A centre at 8200 leaves room for a radius of at most 1800.
        EXPECT_LE(std::abs(island.centre.x) + island.radius, 10000.0f);
        EXPECT_LE(std::abs(island.centre.y) + island.radius, 10000.0f);
        EXPECT_EQ(named(island.name + " Loader").size(), 1u);
    }
    for (const char* place : {"IA", "Meteor Station", "Stone Circle"})
        EXPECT_EQ(named(std::string("Island ") + place).size(), 1u) << place;
    EXPECT_EQ(named("Stone Circle Ring").size(), 1u);
}

TEST_F(WorldScene, RunwaysAreTaggedOnTheirLayerAndMixLongAndShort) {
    const auto runways = tagged("RunwayMarker");
    ASSERT_EQ(runways.size(), WorldContent::data()->runways.size());
    // The starting values are chosen so that an empty list can't pass: 0 fails the check for a
    // long runway and 1e9 the one for a short runway.
    float longest = 0.0f, shortest = 1e9f;
    for (GameObject* r : runways) {
        EXPECT_EQ(r->layerName(), "Runway") << r->name();
        auto* box = r->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr) << r->name();
        // A runway's length is its box's local z, the same axis that runwayUnder measures along.
        longest = std::max(longest, box->size().z);
        shortest = std::min(shortest, box->size().z);
    }
    EXPECT_GE(longest, 2500.0f);
    EXPECT_LT(shortest, 1000.0f);
}

TEST_F(WorldScene, MarkersJobsAndHomesHaveUniqueNamesAndTheRightTagsAndLayers) {
    const auto markers = tagged("StartPosition");
    for (GameObject* m : markers) EXPECT_FALSE(m->activeSelf()) << m->name() << " is stored active";
    // The counts below require such markers to exist, so null here means the lookup passes over
    // inactive objects.
    EXPECT_EQ(GameObject::findWithTag("StartPosition"), nullptr);

    // One try marker per aircraft, named exactly like it, and the default free-flight start.
    std::map<std::string, int> count;
    for (GameObject* m : markers) ++count[m->name()];
    // Indexing the map adds a missing name with count 0, so an aircraft without a marker fails the
    // comparison, just as a duplicate does with 2.
    for (const std::string& name : AircraftTemplates::names()) EXPECT_EQ(count[name], 1) << name;
    // Fatal, because the next line takes the first match without checking for an empty list.
    ASSERT_EQ(count["DefaultFreeModeStartPosition"], 1);
    GameObject* start = named("DefaultFreeModeStartPosition")[0];
    EXPECT_NEAR(start->transform()->position().x, -6071.85f, 0.05f);
    EXPECT_NEAR(start->transform()->position().z, -6431.18f, 0.05f);
    EXPECT_NEAR(start->transform()->eulerAngles().y, 41.0f, 0.01f);

    const auto jobs = tagged("JobRadarMarker");
    const auto homes = tagged("HomeRadarMarker");
    EXPECT_GE(jobs.size(), 12u);
    EXPECT_GE(homes.size(), 5u);
    // One set serves all three lists, so a job and a home can't share a name either. The named()
    // check below goes wider and compares with every object in the scene, tagged or not.
    std::set<std::string> names;
    for (const auto* list : {&markers, &jobs, &homes})
        for (GameObject* o : *list) {
            EXPECT_TRUE(names.insert(o->name()).second) << o->name() << " is used twice";
            EXPECT_EQ(named(o->name()).size(), 1u) << o->name() << " is shared with another object";
        }
    EXPECT_TRUE(names.count("Capital Island"));
    // Triggers the aircraft flies into are detectors, never ground.
    for (const auto* list : {&jobs, &homes})
        for (GameObject* o : *list) {
            EXPECT_EQ(o->layerName(), "PlayerDetector") << o->name();
            auto* box = o->getComponent<BoxCollider>();
            ASSERT_NE(box, nullptr) << o->name();
            EXPECT_TRUE(box->isTrigger()) << o->name();
            // Every place is among its island loader's descendants (streaming measures from it).
            Transform* top = o->transform();
            while (top->parent()) top = top->parent();
            EXPECT_NE(top->gameObject()->name().find(" Loader"), std::string::npos) << o->name();
        }
}

// The runway under a point: the runway object whose slab holds it, and how much of it lies ahead.
struct RunwayAhead {
    // Stays null when no runway matches, so callers must test it before use.
    GameObject* runway = nullptr;
    float ahead = 0.0f;  // m from the point to the far end, along the heading
};
// Works in each runway's own space, where x runs across and z along it with the origin in the
// middle, so one test serves every heading. The height must be within 0.5 m of the runway's
// origin, whatever the slab's thickness.
RunwayAhead runwayUnder(const std::vector<GameObject*>& runways, GameObject* marker) {
    for (GameObject* r : runways) {
        const glm::vec3 local = r->transform()->inverseTransformPoint(marker->transform()->position());
        const glm::vec3 size = r->getComponent<BoxCollider>()->size();
        if (std::abs(local.x) <= size.x * 0.5f && std::abs(local.z) <= size.z * 0.5f &&
            std::abs(local.y) < 0.5f) {
            // The remainder folds the difference into -180 to 180, so headings on either side of
            // north compare as close: 359.5 against 0.2 gives 359.3, which becomes -0.7 and
            // passes.
            const float headingGap = std::remainder(
                marker->transform()->eulerAngles().y - r->transform()->eulerAngles().y, 360.0f);
            // The search goes on rather than giving up, since another runway may hold the same
            // point, as where two cross.
            if (std::abs(headingGap) > 1.0f) continue;  // on it, but not facing down it
            // On a runway 2600 m long, a marker 100 m past the near end has local z = -1200, so
            // 1300 + 1200 = 2500 m lie ahead.
            return {r, size.z * 0.5f - local.z};
        }
    }
    return {};
}

TEST_F(WorldScene, EveryTryMarkerStandsOnARunwayLongEnoughForItsAircraft) {
    const auto runways = tagged("RunwayMarker");
    for (const std::string& name : AircraftTemplates::names()) {
        SCOPED_TRACE(name);
        const AircraftData* data = AircraftTemplates::data(name);
        ASSERT_NE(data, nullptr);
        const auto markers = named(name);
        ASSERT_EQ(markers.size(), 1u);
        const RunwayAhead on = runwayUnder(runways, markers[0]);
        ASSERT_NE(on.runway, nullptr) << "not on a runway, facing down it";
        // Compares the length left in front of the marker, not the whole runway, so moving a
        // marker forward can fail this even on a long runway.
        EXPECT_GE(on.ahead, data->envelope.runwayLength) << "on " << on.runway->name();
    }
    // The default start belongs to no single aircraft, so it only has to stand on a runway and
    // face down it.
    EXPECT_NE(runwayUnder(runways, named("DefaultFreeModeStartPosition")[0]).runway, nullptr);
}

TEST_F(WorldScene, RaysFromAboveTheStartsMeetTheirRunwayAtTheMarkersHeight) {
    // Every layer except PlayerDetector, so that job and home triggers can't stop the ray before
    // the ground does.
    const unsigned solid = ~Layers::mask({"PlayerDetector"});
    for (GameObject* m : tagged("StartPosition")) {
        SCOPED_TRACE(m->name());
        const glm::vec3 p = m->transform()->position();
        RaycastHit hit;
        // The ray starts 50 m above the marker and is 100 m long, so it also reaches a runway
        // lying up to 50 m too low; the height check below then reports the gap.
        ASSERT_TRUE(Physics::raycast(p + glm::vec3(0, 50, 0), {0, -1, 0}, hit, 100.0f, solid, false));
        EXPECT_EQ(hit.collider->gameObject()->layerName(), "Runway");
        EXPECT_NEAR(hit.point.y, p.y, 0.01f);
    }
    // The terrain's height field is solid too: a ray onto an island's hills meets it above the sea.
    GameObject* capital = named("Island Capital Island")[0];
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(capital->transform()->position() + glm::vec3(0, 2000, 0), {0, -1, 0}, hit,
                                 4000.0f, solid, false));
    // The sea's surface is at height 0, so a hit above 1 m can't be the water.
    EXPECT_GT(hit.point.y, 1.0f);
}

}  // namespace

namespace {

// The approach lights of a runway end as the main camera sees them on a final 2, 3 and 4 degrees
// above the row: all red, two white over two red, all white; the look grows with the distance.
TEST_F(WorldScene, ApproachLightsShowTheGlidePathToTheMainCamera) {
    GameObject* row = GameObject::find("IA 09 ApproachLights");
    ASSERT_NE(row, nullptr);
    auto* lights = row->getComponent<ApproachLightsScript>();
    ASSERT_NE(lights, nullptr);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 at = row->transform()->position();
    // Points from the row towards the arriving aircraft, against the row's own forward direction.
    const glm::vec3 back = -(row->transform()->rotation() * glm::vec3(0, 0, 1));
    struct Case {
        float angle, distance;
        int whites;
    };
    for (const Case c :
         {Case{2.0f, 1500.0f, 0}, Case{3.0f, 1500.0f, 2}, Case{4.0f, 1500.0f, 4}, Case{3.0f, 5000.0f, 2}}) {
        SCOPED_TRACE(c.angle);
        // The distance is measured along the ground and the angle gives the height: 1500 m at 3
        // degrees is 1500 * 0.0524, about 78.6 m. The last case repeats 3 degrees from 5000 m, to
        // show that the colours depend on the angle and not on the distance.
        const float rise = c.distance * std::tan(glm::radians(c.angle));
        camera->transform()->setPosition(at + back * c.distance + glm::vec3(0, rise, 0));
        camera->transform()->lookAt(at);
        // The camera has to be moved before this step, because the lights are read after it and
        // must reflect the new view.
        world->frame(1.0f / 45.0f);
        EXPECT_EQ(lights->whites(), c.whites);
        // The size follows the straight line to the camera, slightly longer than the ground
        // distance: about 5007 m for 5000 m at 3 degrees.
        EXPECT_EQ(lights->size(), ApproachLightsScript::sizeFor(std::hypot(c.distance, rise)));
        // The looks are indexed first by the number of white lights, then by size, and the
        // renderer must hold that very entry. At 3 degrees this is row 2.
        EXPECT_EQ(row->getComponent<MeshRenderer>()->mesh,
                  (*lights->looks)[size_t(c.whites)][size_t(lights->size())]);
    }
}

}  // namespace
