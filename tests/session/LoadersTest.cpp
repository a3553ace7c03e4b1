// The five loaders of the game scene, on a small hand-built scene: which start marker each mode
// switches on, where the aircraft is created and which one, which lesson content shows, which radar.
#include "SessionFixture.h"
#include "platform/MathUtil.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "session/FreeAndTryModeLoader.h"
#include "session/LevelLoader.h"
#include "session/LevelScript.h"
#include "session/RadarLoaderScript.h"
#include "session/SelectedVehicleLoaderScript.h"
#include "session/TrainingLevelLoader.h"

namespace {
// The tests expect the aircraft 2 m above its marker, so this one puts it at (-600, 5, -640).
const glm::vec3 kDefaultStart{-600, 3, -640};
const float kDefaultHeading = 41.0f;
// The index sets the marker's place: "Cessna 182" is number 1, so its marker stands at x = 1 * 50.
const char* const kTryNames[] = {"PLZ 104", "Cessna 182", "Airliner7"};

// Markers start switched off unless the caller says otherwise, so a free or try marker counts only
// once a loader turns it on. The tag is what activeMarkers() searches for.
GameObject* marker(const std::string& name, glm::vec3 at, float heading, Transform* parent = nullptr,
                   bool active = false) {
    GameObject* o = GameObject::create(name, parent);
    o->setTag("StartPosition");
    o->transform()->setPosition(at);
    o->transform()->setRotation(math::euler(0, heading, 0));
    o->setActive(active);
    return o;
}

// Each mission gets its own x, 100 m from the next, so the aircraft's position alone tells which
// start was used: id 12 gives (1200, 4, 2000).
glm::vec3 missionStart(int id) {
    return {float(id) * 100.0f, 4.0f, 2000.0f};
}
// Group and lesson both go into x, and z keeps lessons away from the missions: group 2, id 2 gives
// (2020, 5, -3000).
glm::vec3 lessonStart(int group, int id) {
    return {float(group) * 1000.0f + float(id) * 10.0f, 5.0f, -3000.0f};
}

// The session's part of a game scene, small: markers, one content object per mission and lesson.
void buildTestGameScene() {
    GameObject* defaultStart = marker("DefaultFreeModeStartPosition", kDefaultStart, kDefaultHeading);
    auto* freeLoader = GameObject::create("FreeAndTryModeLoader")->addComponent<FreeAndTryModeLoader>();
    freeLoader->defaultFreeModeStartPosition = defaultStart;
    for (int i = 0; i < 3; ++i)
        freeLoader->tryModePositions.push_back(marker(kTryNames[i], {float(i) * 50.0f, 3, 700}, 130.0f));

    GameObject* missions = GameObject::create("LevelLoader");
    // Ids count from 0 but the object names from 1, so id 12 is "Mission 13".
    for (int id = 0; id < 30; ++id) {
        GameObject* content = GameObject::create("Mission " + std::to_string(id + 1), missions->transform());
        content->addComponent<LevelScript>();
        // The marker itself is on, but its parent goes off on the next line; it comes into play
        // only when the loader switches that mission's content on.
        marker("Start", missionStart(id), 90.0f, content->transform(), true);
        content->setActive(false);
    }
    // Added after the thirty children, so they already exist whenever the loader first looks for
    // them.
    missions->addComponent<LevelLoader>();

    auto* training = GameObject::create("TrainingLevelLoader")->addComponent<TrainingLevelLoader>();
    const char* groups[] = {"TAKEOFF", "FLIGHT", "LANDING"};
    // The arrays run in parallel: index g must mean the same group in groups, lists, containers
    // and the first argument of lessonStart(). They hold pointers to the component's own fields,
    // so the loop below fills the loader directly.
    std::vector<Ref<GameObject>>* lists[] = {&training->takeoffLevels, &training->flightLevels,
                                             &training->landingLevels};
    Ref<GameObject>* containers[] = {&training->takeoffLevelContainer, &training->flightLevelContainer,
                                     &training->landingLevelContainer};
    for (int g = 0; g < 3; ++g) {
        GameObject* container = GameObject::create(groups[g]);
        *containers[g] = container;
        for (int id = 0; id < 4; ++id) {
            GameObject* lesson = GameObject::create(std::string(groups[g]) + " " + std::to_string(id + 1),
                                                    container->transform());
            marker("Start", lessonStart(g, id), 0.0f, lesson->transform(), true);
            lesson->setActive(false);
            // The position in the list is the 0-based lesson id, so index 2 of the landing list is
            // "LANDING 3".
            lists[g]->push_back(lesson);
        }
    }

    // Both prefab names must match the templates that defineTestContent() registers, and the tests
    // look the created radar up by the same names.
    auto* radar = GameObject::create("RadarLoader")->addComponent<RadarLoaderScript>();
    radar->freeModeRadarPrefab = "Test/FreeRadar";
    radar->levelModeRadarPrefab = "Test/LevelRadar";
    GameObject::create("SelectedVehicleLoader")->addComponent<SelectedVehicleLoaderScript>();
}

// Registers everything by name; nothing is built until a template or scene is asked for. "Boeing
// 747" and "Concorde" are left out on purpose, as the fallback test needs aircraft without a
// template.
void defineTestContent() {
    // Aircraft templates the tests fly.
    for (const char* name : {"PLZ 104", "Cessna 182", "Airliner7", "Airliner ATR 42", "Piper PA46"}) {
        const std::string n = name;
        // The name is captured by value because the template runs long after this loop has ended.
        // The "Player" tag is how play() finds the aircraft.
        Templates::define("Planes/" + n, [n] {
            GameObject* o = GameObject::create(n);
            o->setTag("Player");
            return o;
        });
    }
    for (const char* radar : {"Test/FreeRadar", "Test/LevelRadar"})
        Templates::define(radar, [radar] { return GameObject::create(radar); });
    // The builder runs at each load, so a test can call play() twice and get newly built markers
    // and loaders.
    Scenes::define("Test/Game", [] { buildTestGameScene(); });
    Scenes::define("Scenes/menu", [] { GameObject::create("MenuRoot"); });
}
}  // namespace

class LoaderTest : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        defineTestContent();
    }
    // Loads the game scene and runs past the aircraft's creation (0.01 s after the first frame).
    GameObject* play() {
        // Mode, level and selected aircraft must be set before this call. The result is null when
        // no aircraft was created, and after a second call the caller must use the new pointer,
        // not the old one.
        world.loadScene("Test/Game");
        world.simulate(0.1f);
        return GameObject::findWithTag("Player");
    }
    static bool near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }
    // Relies on the tag search passing over switched-off objects: the scene creates 46 markers,
    // yet a mission is expected to show 1.
    static int activeMarkers() { return int(GameObject::findGameObjectsWithTag("StartPosition").size()); }
};

TEST_F(LoaderTest, FreeFlightStartsAtTheDefaultMarkerOrTheSavedHome) {
    game().gameMode = GameManager::GameMode::Free;
    Registry::setSelectedVehicle("Cessna 182");
    GameObject* aircraft = play();
    ASSERT_NE(aircraft, nullptr);
    EXPECT_EQ(aircraft->name(), "Cessna 182");
    EXPECT_TRUE(near(aircraft->transform()->position(), kDefaultStart + glm::vec3(0, 2, 0)));
    EXPECT_NEAR(aircraft->transform()->eulerAngles().y, kDefaultHeading, 1e-3f);
    EXPECT_NE(GameObject::find("Test/FreeRadar"), nullptr);
    EXPECT_EQ(game().currentVehicleTransform.get(), aircraft->transform());

    // The second half keeps the same program state, so the saved home now outranks the default
    // marker. No marker may stay on, and the same 2 m lift applies: y = 20 becomes 22.
    PlayerModel::instance().savePosition({10.5f, 20.0f, -3.0f}, math::euler(0, 200, 0), "Fisher Cottage");
    aircraft = play();
    EXPECT_EQ(activeMarkers(), 0);
    EXPECT_TRUE(near(aircraft->transform()->position(), {10.5f, 22.0f, -3.0f}));
    EXPECT_NEAR(aircraft->transform()->eulerAngles().y, 200.0f, 1e-2f);
}

TEST_F(LoaderTest, TryModeKeepsOnlyTheTriedAircraftsMarker) {
    game().gameMode = GameManager::GameMode::Try;
    Registry::setSelectedVehicle("Cessna 182");
    GameObject* aircraft = play();
    // Try markers carry the names of their aircraft, so finding nothing here means that neither
    // the marker nor an aircraft of that name is active.
    EXPECT_EQ(GameObject::find("PLZ 104"), nullptr);
    EXPECT_EQ(GameObject::find("Airliner7"), nullptr);
    // Marker and aircraft share this name and the search may return either, so the checks below
    // use the tagged aircraft.
    ASSERT_NE(GameObject::find("Cessna 182"), nullptr);
    EXPECT_EQ(aircraft->name(), "Cessna 182");
    EXPECT_TRUE(near(aircraft->transform()->position(), {50, 5, 700}));
}

TEST_F(LoaderTest, ARestartDuringAContractStartsLikeFreeFlight) {
    // Only the mode is set, with no contract behind it, so the loaders must treat Job like Free
    // for both the start marker and the radar.
    game().gameMode = GameManager::GameMode::Job;
    Registry::setSelectedVehicle("PLZ 104");
    GameObject* aircraft = play();
    EXPECT_TRUE(near(aircraft->transform()->position(), kDefaultStart + glm::vec3(0, 2, 0)))
        << "not at (0, 1, 0) over the sea";
    EXPECT_NE(GameObject::find("Test/FreeRadar"), nullptr);
}

TEST_F(LoaderTest, AMissionFliesItsOwnAircraftFromItsOwnStart) {
    // Deliberately differs from the aircraft of mission 1, so the test can tell the level's choice
    // from the player's.
    Registry::setSelectedVehicle("Cessna 182");
    game().gameMode = GameManager::GameMode::Mission;
    game().currentLevel = Levels::instance().getByIndex(0);
    GameObject* aircraft = play();
    EXPECT_EQ(aircraft->name(), "PLZ 104");
    EXPECT_EQ(Registry::getSelectedVehicle(), "Cessna 182") << "the shop's choice is left alone";
    EXPECT_EQ(activeMarkers(), 1);
    EXPECT_TRUE(near(aircraft->transform()->position(), missionStart(0) + glm::vec3(0, 2, 0)));
    EXPECT_EQ(GameObject::find("FreeAndTryModeLoader"), nullptr);
    EXPECT_NE(GameObject::find("Test/LevelRadar"), nullptr);
    EXPECT_EQ(GameObject::find("Test/FreeRadar"), nullptr);
    // The test sets only mode and level, so this limit must have been filled in during the load.
    // The scene has no timer script to count it down, hence the exact comparison.
    EXPECT_EQ(game().timerTime, 210.0f);
}

TEST_F(LoaderTest, TheGameSceneWithoutTheMenuPlaysMission13) {
    GameObject* aircraft = play();  // a fresh game manager: mode Mission, no level
    EXPECT_EQ(game().getCurrentLevel()->name, "13 - CheckPoints");
    EXPECT_EQ(aircraft->name(), "Airliner ATR 42");
    // The selection still reads "Airliner7" while the ATR 42 flies: a mission's aircraft doesn't
    // overwrite it.
    EXPECT_EQ(Registry::getSelectedVehicle(), "Airliner7");
    EXPECT_TRUE(near(aircraft->transform()->position(), missionStart(12) + glm::vec3(0, 2, 0)));
}

TEST_F(LoaderTest, TrainingShowsOnlyTheCurrentGroupAndLesson) {
    game().gameMode = GameManager::GameMode::Training;
    // The group comes first, because getByIndex() takes a lesson's index within the current group.
    TrainingLevels::instance().setGroup("LANDING");
    game().currentLevel = TrainingLevels::instance().getByIndex(2);
    GameObject* aircraft = play();
    // The other groups vanish with their containers, while inside the chosen group the lessons are
    // switched one by one: "LANDING 3" shows and "LANDING 1" doesn't.
    EXPECT_EQ(GameObject::find("TAKEOFF"), nullptr);
    EXPECT_EQ(GameObject::find("FLIGHT"), nullptr);
    EXPECT_NE(GameObject::find("LANDING"), nullptr);
    EXPECT_NE(GameObject::find("LANDING 3"), nullptr);
    EXPECT_EQ(GameObject::find("LANDING 1"), nullptr);
    EXPECT_EQ(activeMarkers(), 1);
    EXPECT_EQ(aircraft->name(), "Cessna 182");
    EXPECT_TRUE(near(aircraft->transform()->position(), lessonStart(2, 2) + glm::vec3(0, 2, 0)));
    EXPECT_NE(GameObject::find("Test/LevelRadar"), nullptr);
}

TEST_F(LoaderTest, AMissingAircraftFallsBackToTheDefaultThenToTheMenu) {
    game().gameMode = GameManager::GameMode::Mission;
    // A copy, so the shared level table keeps its own aircraft. currentLevel points at this local,
    // which must outlive both scene loads below.
    Level level = *Levels::instance().getByIndex(17);
    level.vehicleName = "Boeing 747";  // an aircraft without a template
    game().currentLevel = &level;
    GameObject* aircraft = play();
    ASSERT_NE(aircraft, nullptr);
    EXPECT_EQ(aircraft->name(), "Airliner7");
    EXPECT_TRUE(Log::recentContains("Planes/Boeing 747"));

    // Now neither the level's aircraft nor the default has a template, which leaves the menu as
    // the last resort. The longer run gives that second scene load time to happen.
    game().defaultPlane = "Concorde";
    world.loadScene("Test/Game");
    world.simulate(0.2f);
    EXPECT_EQ(world.sceneName(), "Scenes/menu");
    EXPECT_NE(GameObject::find("MenuRoot"), nullptr);
}

TEST_F(LoaderTest, AMissingMissionOrLessonIsLoggedAndSkipped) {
    // The loaders stand here without any content objects or markers, so each lookup comes up
    // empty.
    Scenes::define("Test/Sparse", [] {
        GameObject::create("LevelLoader")->addComponent<LevelLoader>();
        GameObject::create("TrainingLevelLoader")->addComponent<TrainingLevelLoader>();
        GameObject::create("SelectedVehicleLoader")->addComponent<SelectedVehicleLoaderScript>();
    });
    game().gameMode = GameManager::GameMode::Mission;
    game().currentLevel = Levels::instance().getByIndex(4);
    world.loadScene("Test/Sparse");
    world.simulate(0.1f);
    EXPECT_TRUE(Log::recentContains("no content for mission \"5 - Landing\""));
    EXPECT_NE(GameObject::findWithTag("Player"), nullptr) << "the play goes on";

    game().gameMode = GameManager::GameMode::Training;
    TrainingLevels::instance().setGroup("FLIGHT");
    game().currentLevel = TrainingLevels::instance().getByIndex(3);
    world.loadScene("Test/Sparse");
    world.simulate(0.1f);
    // The message gives the 0-based id, so "lesson 3" is the fourth one, whereas the mission above
    // is reported by its name, which counts from 1.
    EXPECT_TRUE(Log::recentContains("no content for training lesson 3 of group \"FLIGHT\""));
}
