/*
 * Gives session tests a googletest fixture that builds a world and puts two in-memory recorders
 * behind the page and sound interfaces. A test picks a level with beginMission or beginLesson,
 * sends events to GameManager or lets the world simulate, then reads the recorded calls. The
 * store, clock, singletons and installed recorders are reached through static calls, so SetUp
 * prepares them and TearDown undoes that, or one test's state would reach the next.
 */
#pragma once
// Every session test starts from a fresh program state (memory store, fresh singletons, empty
// Registry, a frozen clock) in a world with real physics. The pages and sounds the session calls are
// recorded; analytics events are read back from the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flight/AircraftState.h"
#include "flight/FlightEvents.h"
#include "flight/PilotPanelScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/datetime/Clock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/Levels.h"
#include "progress/PlayerModel.h"
#include "progress/Registry.h"
#include "progress/TrainingLevels.h"
#include "progress/Vehicles.h"
#include "session/FlightEventListener.h"
#include "session/GameManager.h"
#include "session/SessionPages.h"
#include "session/SessionSounds.h"

// Each recorded call becomes one string, the method name followed by its argument if one is kept:
// showEaringsPanel(1050) gives "showEaringsPanel 1050".
class PageLog : public SessionPages {
  public:
    std::vector<std::string> calls;
    void showTakeAJobPanel() override { calls.push_back("showTakeAJobPanel"); }
    void hideTakeAJobPanel() override { calls.push_back("hideTakeAJobPanel"); }
    void closeTakeAJobMenu() override { calls.push_back("closeTakeAJobMenu"); }
    void showEaringsPanel(int pay) override { calls.push_back("showEaringsPanel " + std::to_string(pay)); }
    void showHomeBuyPanel(int price) override {
        calls.push_back("showHomeBuyPanel " + std::to_string(price));
    }
    void hideHomeBuyPanel() override { calls.push_back("hideHomeBuyPanel"); }
    void showHomeSavePanel() override { calls.push_back("showHomeSavePanel"); }
    void hideHomeSavePanel() override { calls.push_back("hideHomeSavePanel"); }
    // Only records the request and runs nothing, so a test sees that a menu was asked for, not its
    // effects. The delay loses its fraction: "openDeathMenu" with 7.9 would be stored as
    // "openDeathMenu 7".
    void invokeMethod(const std::string& method, float delay) override {
        calls.push_back(method + " " + std::to_string(int(delay)));
    }
    // The duration is dropped here and the colour in the overload below, so both leave the same
    // entry for the same text.
    void showMessage(const std::string& text, float seconds) override { calls.push_back("message " + text); }
    void showMessage(const std::string& text, const glm::vec4&) override {
        calls.push_back("message " + text);
    }
    // Matches the whole entry, argument included: "openWinMenu" does not find "openWinMenu 1".
    // Order and repeats don't matter.
    bool has(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

class SoundLog : public SessionSounds {
  public:
    std::vector<std::string> clips;
    void playSound(const std::string& clip) override { clips.push_back(clip); }
    void pauseMusic() override {}
    int count(const std::string& clip) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& c : clips) n += c == clip;
        return n;
    }
};

// Runs both before and after a test, each time while the memory store is open, so a reset that
// touches the store still finds one.
inline void resetSessionSingletons() {
    PlayerModel::resetForTests();
    Vehicles::resetForTests();
    Levels::resetForTests();
    TrainingLevels::resetForTests();
    GameSettings::resetForTests();
    Registry::resetForTests();
    GameManager::resetForTests();
    PilotPanelScript::resetForTests();
    AircraftState::resetForTests();
    FlightEvents::clear();
}

class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        Log::setQuiet(true);
        // The world takes ownership; the pointer kept here only observes and is valid as long as
        // the world is.
        physics = world.addSystem(std::make_unique<PhysicsWorld>());
        world.addSystem(std::make_unique<FlightEventListener>());  // as the game adds it
    }

    void SetUp() override {
        Store::openMemory();
        resetSessionSingletons();
        Clock::set(*DateTime::fromFields(2026, 12, 23, 14, 5, 9));
        // A fixed seed makes the random draws repeat from run to run.
        Random::seed(7);
        Log::clearRecent();
        // The recorders are members of the fixture and installed by address, so TearDown has to
        // uninstall them before the fixture is destroyed.
        SessionPages::install(&pages);
        SessionSounds::install(&sounds);
    }
    void TearDown() override {
        SessionPages::install(nullptr);
        SessionSounds::install(nullptr);
        resetSessionSingletons();
        Clock::reset();
        Store::close();
    }

    GameManager& game() { return GameManager::instance(); }

    // Chooses a mission (0-based id) as the mission page does, and begins the play.
    void beginMission(int id) {
        game().gameMode = GameManager::GameMode::Mission;
        game().currentLevel = Levels::instance().getByIndex(id);
        // Comes after the mode and level are set, because the win rule then in charge is the one
        // for that level: id 4, "5 - Landing", gets FinalPositionType.
        game().awakeGame();
    }
    void beginLesson(const std::string& group, int id) {
        game().gameMode = GameManager::GameMode::Training;
        // The group is chosen before the lookup, since the id counts within it.
        TrainingLevels::instance().setGroup(group);
        game().currentLevel = TrainingLevels::instance().getByIndex(id);
        game().awakeGame();
    }

    // A static box (no body): ground, runway or trigger volume.
    GameObject* staticBox(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(position);
        o->addComponent<BoxCollider>(size)->setIsTrigger(trigger);
        return o;
    }
    // A dynamic box on the layer "Player", as the aircraft's colliders are.
    GameObject* playerBox(glm::vec3 position, glm::vec3 size = {2, 1, 4}, float mass = 1000.0f) {
        GameObject* o = GameObject::create("Aircraft");
        o->setTag("Player");
        o->setLayer("Player");
        o->transform()->setPosition(position);
        o->addComponent<BoxCollider>(size);
        o->addComponent<Rigidbody>()->setMass(mass);
        return o;
    }

    // Declared before the recorders and therefore destroyed after them, when TearDown has already
    // uninstalled both.
    World world;
    PhysicsWorld* physics = nullptr;
    PageLog pages;
    SoundLog sounds;
};
