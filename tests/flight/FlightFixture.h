#pragma once
// A world with real Bullet physics and a small box aircraft to fly in it. The aircraft is built the way
// the templates build theirs (one build, so PlaneScript's creation sees its wheels and tuning):
//   TestPlane      root, layer "Player": Rigidbody (no gravity unless asked), TestPlaneScript
//     Fuselage     BoxCollider, tag "PlaneCollider"
//     Gear         BoxCollider trigger below the fuselage, tag "Plane" (meets the ground first)
//     NoseWheel    WheelCollider, tag "PlaneWheelCollider" (when wheels are asked for)
//     MainWheel    WheelCollider, tag "PlaneWheelCollider"
// A Pace component, created before the aircraft, sets the aircraft's velocity (and no turning) at the
// start of every physics step, so a contact sees exactly the speed a case names. The pitch sensitivity
// is 0, so the nose-down assist never tips the box over; cases about torques set their own.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "flight/AircraftState.h"
#include "flight/FlightEvents.h"
#include "flight/InputManager.h"
#include "flight/PilotPanelScript.h"
#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MathUtil.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "progress/Registry.h"
#include "session/FlightEventListener.h"
#include "session/GameManager.h"
#include "session/SessionPlayFeed.h"
#include "world/DayTimeModel.h"
#include "world/LevelWind.h"

// Opens the protected frame copies of the controls, so a case can set them without a frame.
class TestPlaneScript : public PlaneScript {
  public:
    void setInputs(float roll, float pitch, float rudder) {
        rollInput = roll;
        pitchInput = pitch;
        rudderInput = rudder;
    }
};

// Holds the aircraft's velocity at a set value at the start of every physics step while `each` says so.
class Pace : public Component {
  public:
    Rigidbody* body = nullptr;
    glm::vec3 velocity{0.0f};
    bool active = false;
    std::function<void()> each;

  protected:
    void fixedUpdate() override {
        if (active && body) {
            body->setVelocity(velocity);
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        if (each) each();
    }
};

struct PlaneOptions {
    bool wheels = false;
    bool gravity = false;
    float mass = 1000.0f;
    bool hasLandingGear = true;
};

class FlightTest : public ::testing::Test {
  protected:
    static constexpr const char* kWaterEffect = "Test/WaterEffect";
    static constexpr const char* kCrashEffect = "Test/CrashEffect";

    // `listen`: the session's listener drains the flight events as in the game; without it they stay
    // queued for the case to read.
    explicit FlightTest(bool listen = true) {
        Log::setQuiet(true);
        Log::clearRecent();
        InputManager::resetForTests();
        GameManager::resetForTests();
        DayTimeModel::resetForTests();
        // Still air unless a case asks for wind: free flight's weather draws a strength by the clock.
        DayTimeModel::instance().setWindForTests(glm::vec3(0.0f));
        PilotPanelScript::resetForTests();
        Registry::resetForTests();
        AircraftState::resetForTests();
        FlightEvents::clear();
        physics = world.addSystem(std::make_unique<PhysicsWorld>());
        // As the game does: the session hears the aircraft's crash after the physics step.
        if (listen) world.addSystem(std::make_unique<FlightEventListener>());
        // ... and the display and sounds learn about the play from it.
        SessionPlayFeed::install();
        Templates::define(kWaterEffect, [] { return GameObject::create("WaterEffect"); });
        Templates::define(kCrashEffect, [] { return GameObject::create("CrashEffect"); });
        pace = GameObject::create("Pace")->addComponent<Pace>();
    }

    // The box aircraft at `position`; its grounded height is that position's y.
    TestPlaneScript* makePlane(const glm::vec3& position, const PlaneOptions& o = {}) {
        world.beginBuild();
        GameObject* root = GameObject::create("TestPlane");
        root->transform()->setPosition(position);
        body = root->addComponent<Rigidbody>();
        body->setMass(o.mass);
        body->setUseGravity(o.gravity);
        body->setAngularDrag(0.0f);
        body->setInertiaTensor(glm::vec3(1000.0f));

        GameObject* fuselage = GameObject::create("Fuselage", root->transform());
        fuselage->setTag("PlaneCollider");
        fuselage->addComponent<BoxCollider>(glm::vec3(2.0f, 1.0f, 6.0f), glm::vec3(0.0f, 2.0f, 0.0f));
        GameObject* gear = GameObject::create("Gear", root->transform());
        gear->setTag("Plane");
        gear->addComponent<BoxCollider>(glm::vec3(2.0f, 1.4f, 2.0f), glm::vec3(0.0f, 0.8f, 0.0f))
            ->setIsTrigger(true);

        GameObject* nose = nullptr;
        if (o.wheels) {
            nose = GameObject::create("NoseWheel", root->transform());
            nose->setTag("PlaneWheelCollider");
            nose->transform()->setLocalPosition({0.0f, 0.4f, 2.0f});
            nose->addComponent<WheelCollider>()->setRadius(0.3f);
            GameObject* main = GameObject::create("MainWheel", root->transform());
            main->setTag("PlaneWheelCollider");
            main->transform()->setLocalPosition({0.0f, 0.4f, -0.5f});
            main->addComponent<WheelCollider>()->setRadius(0.3f);
        }

        auto* plane = root->addComponent<TestPlaneScript>();
        plane->wheels.rotationWheel = nose;
        plane->wheels.wheelRoationMaxAngle = 40.0f;
        plane->wheels.hasLandingGear = o.hasLandingGear;
        plane->controls = {1.0f, 1.0f, 0.0f, 0.5f};
        plane->dragSettings = {0.001f, 2.0f, 1.5f, 1.25f};
        plane->destroyEffects = {kWaterEffect, kCrashEffect};
        plane->windSource = std::make_shared<LevelWind>(nullptr);  // the weather's wind, as in free flight
        root->setLayer("Player");
        root->setLayerRecursively(root->layer());
        world.endBuild();
        pace->body = body;
        return plane;
    }

    // Moves the aircraft and runs a frame, so its next frame update sees it more than 0.5 m away from
    // its grounded height: airborne.
    void takeToAir(PlaneScript* plane, const glm::vec3& position) {
        plane->transform()->setPosition(position);
        body->setVelocity(glm::vec3(0.0f));
        world.frame(Time::kFixedDeltaTime);
        ASSERT_FALSE(plane->grounded());
    }

    // A static box; its top face at `top` (m), `size` its full extents.
    GameObject* makeGround(const std::string& name, const std::string& layer, const glm::vec3& centre,
                           const glm::vec3& size, bool trigger = false) {
        GameObject* g = GameObject::create(name);
        g->setLayer(layer);
        g->transform()->setPosition(centre);
        g->addComponent<BoxCollider>(size)->setIsTrigger(trigger);
        return g;
    }

    // Runs single-step frames (one physics step and one frame update each) until `until` holds.
    int stepUntil(const std::function<bool()>& until, int maxSteps = 500) {
        for (int i = 0; i < maxSteps; ++i) {
            if (until()) return i;
            world.frame(Time::kFixedDeltaTime);
        }
        return -1;
    }

    static int countObjects(const std::string& name) {
        int n = 0;
        for (GameObject* o : World::current().objects()) n += o->name() == name;
        return n;
    }

    static int countLog(const std::string& text) {
        int n = 0;
        for (const auto& line : Log::recent()) n += line.find(text) != std::string::npos;
        return n;
    }

    World world;
    PhysicsWorld* physics = nullptr;
    Pace* pace = nullptr;
    Rigidbody* body = nullptr;
};
