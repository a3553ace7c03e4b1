#pragma once
// A world with physics and helpers to build bodies and ground in it. Every test runs real Bullet bodies
// in simulated time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// Writes down every contact callback its object receives.
class ContactLog : public Component {
  public:
    struct Trigger {
        std::string other;
        int step;
        glm::vec3 bodyVelocity{0.0f};  // the receiving body's velocity as read in the callback
    };
    struct Hit {
        std::string self;   // name of the own collider's object
        std::string other;  // name of the other collider's object
        Collision collision;
        glm::vec3 bodyVelocity{0.0f};  // the receiving body's velocity as read in the callback
        int step;
    };
    std::vector<Trigger> enters, stays;
    std::vector<Hit> hits;
    Rigidbody* body = nullptr;  // read in callbacks when set

    int entersWith(const std::string& name) const {
        int n = 0;
        for (const auto& e : enters) n += e.other == name;
        return n;
    }
    int staysWith(const std::string& name) const {
        int n = 0;
        for (const auto& e : stays) n += e.other == name;
        return n;
    }

  protected:
    void onTriggerEnter(Collider* other) override {
        enters.push_back({other->gameObject()->name(), steps(), body ? body->velocity() : glm::vec3(0.0f)});
    }
    void onTriggerStay(Collider* other) override {
        stays.push_back({other->gameObject()->name(), steps(), body ? body->velocity() : glm::vec3(0.0f)});
    }
    void onCollisionEnter(const Collision& c) override {
        Hit h{c.thisCollider->gameObject()->name(), c.collider->gameObject()->name(), c,
              body ? body->velocity() : glm::vec3(0.0f), steps()};
        hits.push_back(h);
    }

  private:
    static int steps() { return World::current().system<PhysicsWorld>()->steps(); }
};

// Runs a function in every fixedUpdate: continuous forces, wheel inputs.
class FixedDriver : public Component {
  public:
    std::function<void()> each;

  protected:
    void fixedUpdate() override {
        if (each) each();
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        Log::setQuiet(true);
        physics = world.addSystem(std::make_unique<PhysicsWorld>());
    }

    // A static box whose top face is at y = top.
    GameObject* ground(const std::string& name = "Ground", float top = 0.0f, glm::vec3 size = {200, 2, 200}) {
        GameObject* g = GameObject::create(name);
        g->transform()->setPosition({0, top - size.y * 0.5f, 0});
        g->addComponent<BoxCollider>(size);
        return g;
    }

    // A dynamic box body; colliders on the root.
    GameObject* box(const std::string& name, glm::vec3 position, glm::vec3 size = {1, 1, 1},
                    float mass = 1.0f) {
        GameObject* o = GameObject::create(name);
        o->transform()->setPosition(position);
        o->addComponent<BoxCollider>(size);
        o->addComponent<Rigidbody>()->setMass(mass);
        return o;
    }

    // Runs frames of exactly one fixed step each, so n frames are n physics steps.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.frame(Time::kFixedDeltaTime);
    }

    World world;
    PhysicsWorld* physics = nullptr;
};
