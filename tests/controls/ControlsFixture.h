#pragma once
// A world with the engine's input (scripted and injected only), physics for the UI click ray and the
// real flight display, driven frame by frame at 45 frames a second. Touches go where ScreenLocator
// shows the named control, as a finger would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/gameui/GameUI.h"
#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLocator.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"

class ControlsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 45.0f;

    void SetUp() override {
        Log::setQuiet(true);
        Store::openMemory();
        GameSettings::resetForTests();
        InputManager::resetForTests();
        Screen::setSize(1280, 720);
        world = std::make_unique<World>();
        InputSystem::Options o;
        o.useSdl = false;
        input = world->addSystem(std::make_unique<InputSystem>(o));
        world->addSystem(std::make_unique<PhysicsWorld>());
        world->beginBuild();
        GameUI::build();
        world->endBuild();
        frame();  // starts: the anchors place the groups, the controls take their centres
    }
    void TearDown() override {
        world.reset();
        InputManager::resetForTests();
        GameSettings::resetForTests();
        Screen::reset();
        Store::close();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) world->frame(kFrame);
    }
    glm::vec2 at(const std::string& name) {
        const std::optional<glm::vec2> p = ScreenLocator::locate(name);
        EXPECT_TRUE(p.has_value()) << name << " is not on screen";
        return p.value_or(glm::vec2(-1.0f));
    }
    // Puts a finger down on the control; it is Began in the next frame.
    int press(const std::string& name, int id = 1) {
        input->injectTouchDown(id, at(name));
        return id;
    }
    void move(int id, glm::vec2 pixel) { input->injectTouchMove(id, pixel); }
    void lift(int id, glm::vec2 pixel = glm::vec2(0.0f)) { input->injectTouchUp(id, pixel); }
    // Pixels per world unit of the UI camera (the screen is one unit high).
    float pixelsPerUnit() const { return float(Screen::height()); }

    GameObject* object(const std::string& name) { return world->find(name); }
    void setMode(GameSettings::InputMode mode) { GameSettings::instance().setInputMode(mode); }

    std::unique_ptr<World> world;
    InputSystem* input = nullptr;
};
