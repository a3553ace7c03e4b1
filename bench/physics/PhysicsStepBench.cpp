// The cost of one physics step of an aircraft-like body: a compound of four boxes, a trigger round the
// gear and three wheels, on a static ground (and, last, of a frame of rays in a world of many statics). The
// step is PhysicsWorld::fixedStep alone (sync, wheels, Bullet, write-back, contacts), as the frame loop calls
// it after the fixedUpdates.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace {

struct Scene {
    World world;
    PhysicsWorld* physics = nullptr;
    std::vector<WheelCollider*> wheels;
    GameObject* plane = nullptr;

    Scene() {
        Log::setQuiet(true);
        physics = world.addSystem(std::make_unique<PhysicsWorld>());
        GameObject* ground = GameObject::create("Runway");
        ground->transform()->setPosition({0, -1, 0});
        ground->addComponent<BoxCollider>(glm::vec3(60, 2, 4000));

        plane = GameObject::create("Plane");
        plane->transform()->setPosition({0, 0.02f, -1900});
        auto* body = plane->addComponent<Rigidbody>();
        body->setMass(1400.0f);
        body->setCenterOfMass({0, 1.5f, 0});
        struct Part {
            glm::vec3 center, size;
        } parts[] = {{{0, 1.55f, 1.0f}, {1.2f, 1.4f, 4.8f}},    // fuselage
                     {{0, 2.2f, 0.2f}, {11, 0.2f, 1.6f}},       // wing
                     {{0, 1.9f, -2.9f}, {0.8f, 0.7f, 3.0f}},    // rear fuselage
                     {{0, 2.0f, -4.0f}, {3.8f, 0.15f, 0.7f}}};  // tailplane
        for (const Part& p : parts) {
            GameObject* o = GameObject::create("Part", plane->transform());
            o->addComponent<BoxCollider>(p.size, p.center);
        }
        GameObject* gear = GameObject::create("GearVolume", plane->transform());
        gear->addComponent<BoxCollider>(glm::vec3(3, 0.9f, 3.7f), glm::vec3(0, 0.4f, 1.1f))
            ->setIsTrigger(true);
        for (glm::vec3 at :
             {glm::vec3(0, 0.35f, 2.6f), glm::vec3(-1.2f, 0.35f, -0.4f), glm::vec3(1.2f, 0.35f, -0.4f)}) {
            GameObject* w = GameObject::create("Wheel", plane->transform());
            w->transform()->setLocalPosition(at);
            auto* wheel = w->addComponent<WheelCollider>();
            wheel->setRadius(0.3f);
            wheel->setSuspensionDistance(0.2f);
            wheel->setSuspensionSpring({60000.0f, 6000.0f, 0.5f});
            wheels.push_back(wheel);
        }
        for (int i = 0; i < 100; ++i) step();  // settled on its wheels
    }
    void step() { physics->fixedStep(world, Time::kFixedDeltaTime); }
};

void BM_StepAtRest(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.step();
}
BENCHMARK(BM_StepAtRest);

// Rolling down the runway under motor torque: bounds and contacts change every step. Every 1000 steps
// (20 s, some 400 m of runway) it is put back at the start, off the clock.
void BM_StepRolling(benchmark::State& state) {
    Scene scene;
    const glm::vec3 start = scene.plane->transform()->position();
    auto* body = scene.plane->getComponent<Rigidbody>();
    for (WheelCollider* w : scene.wheels) w->setMotorTorque(300.0f);
    int n = 0;
    for (auto _ : state) {
        scene.step();
        if (++n % 1000 == 0) {
            state.PauseTiming();
            scene.plane->transform()->setPosition(start);
            body->setVelocity(glm::vec3(0.0f));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StepRolling);

// A frame of a flight over an island: one step, then ten rays down as a pilot looking at the ground
// ahead, in a world of 4000 static boxes under 40 parents (rocks and trees under their islands). The
// rays and the step each bring the statics up to date first, so this is what an unchanged world costs.
void BM_FrameWithGroundRays(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 40; ++i) {
        GameObject* island = GameObject::create("Island");
        island->transform()->setPosition({float(i % 8) * 300.0f, 0, float(i / 8) * 300.0f + 2000.0f});
        for (int k = 0; k < 100; ++k) {
            GameObject* rock = GameObject::create("Rock", island->transform());
            rock->transform()->setLocalPosition({float(k % 10) * 20.0f, 1.0f, float(k / 10) * 20.0f});
            rock->addComponent<BoxCollider>(glm::vec3(4.0f));
        }
    }
    scene.step();
    for (auto _ : state) {
        scene.step();
        for (int r = 0; r < 10; ++r)
            benchmark::DoNotOptimize(Physics::raycast({float(r) * 50.0f, 500.0f, 2100.0f}, {0, -1, 0}));
    }
}
BENCHMARK(BM_FrameWithGroundRays);

}  // namespace
