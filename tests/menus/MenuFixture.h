#pragma once
// Every menus test starts from a fresh program state (memory store, fresh singletons, an empty Registry,
// a frozen clock) in a world holding the game scene's real pages, built by GamePages over a bare
// "gameUI" (no input component, so a test's click stays put for its frame). Sounds are recorded.
#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <vector>

#include "content/pages/GamePages.h"
#include "flight/InputManager.h"
#include "flight/PilotPanelScript.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/datetime/Clock.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"
#include "session/GameManager.h"
#include "session/SessionPages.h"
#include "session/SessionSounds.h"

class SoundRecorder : public SessionSounds {
  public:
    std::vector<std::string> clips;
    bool musicPlaying = false;
    void playSound(const std::string& clip) override { clips.push_back(clip); }
    void pauseMusic() override { musicPlaying = false; }
    void resumeMusic() override { musicPlaying = true; }
    int count(const std::string& clip) const {
        int n = 0;
        for (const auto& c : clips) n += c == clip;
        return n;
    }
};

inline void resetMenuSingletons() {
    PlayerModel::resetForTests();
    Vehicles::resetForTests();
    Levels::resetForTests();
    TrainingLevels::resetForTests();
    GameSettings::resetForTests();
    Registry::resetForTests();
    GameManager::resetForTests();
    PilotPanelScript::resetForTests();
    InputManager::resetForTests();
}

class MenuTest : public ::testing::Test {
  protected:
    static constexpr const char* kGameScene = "Scenes/world";
    static constexpr const char* kMenuScene = "Scenes/menu";

    MenuTest() { Log::setQuiet(true); }

    void SetUp() override {
        Store::openMemory();
        resetMenuSingletons();
        Clock::set(*DateTime::fromFields(2026, 12, 23, 14, 5, 9));
        Log::clearRecent();
        // The two scenes, counted: the game scene is the pages over a bare display.
        Scenes::define(kMenuScene, [this] { ++menuLoads; });
        Scenes::define(kGameScene, [this] {
            ++gameLoads;
            GameObject::create("gameUI");
            GamePages::build();
        });
    }
    void TearDown() override {
        SessionSounds::install(nullptr);
        SessionPages::install(nullptr);
        resetMenuSingletons();
        Clock::reset();
        Store::close();
    }

    // Loads the game scene for a mission (0-based id) as the menus would, and runs its first frame.
    void playMission(int id) {
        game().gameMode = GameManager::GameMode::Mission;
        game().currentLevel = Levels::instance().getByIndex(id);
        load();
    }
    void playLesson(const std::string& group, int id) {
        game().gameMode = GameManager::GameMode::Training;
        TrainingLevels::instance().setGroup(group);
        game().currentLevel = TrainingLevels::instance().getByIndex(id);
        load();
    }
    void playFree() {
        game().gameMode = GameManager::GameMode::Free;
        game().currentLevel = nullptr;
        load();
    }
    void load() {
        world.loadScene(kGameScene);
        // The pages' own sounds go to the recorder instead.
        SessionSounds::install(&sounds);
        game().awakeGame();
        frame();
    }

    // A touch that began on the named button in this frame.
    void click(const std::string& name) {
        InputManager::clickedButton = name;
        frame();
        InputManager::clickedButton.clear();
    }
    void frame() { world.frame(1.0f / 45.0f); }
    // Frames for `seconds` of real time.
    void frames(float seconds) {
        for (long i = 0; i < std::lround(seconds * 45.0f); ++i) frame();
    }

    GameManager& game() { return GameManager::instance(); }
    GameMenuController& pages() { return *GameMenuController::instance(); }
    bool shown(const char* name) {
        GameObject* o = GameObject::find(name);
        return o && o->activeInHierarchy();
    }

    World world;
    SoundRecorder sounds;
    int menuLoads = 0, gameLoads = 0;
};
