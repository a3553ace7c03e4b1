// The cost of one physics step of one aircraft from its template: PlaneScript's fixedUpdate (torques,
// wheel step, forces, wind), the physics step of its body, wheels and contacts, and its frame update,
// as one single-step frame of the game loop. Cases: cruising level, standing braked on the runway, and
// slow at idle with the nose-down assist acting (its log line written every step).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/aircraft/AircraftTemplates.h"
#include "flight/InputManager.h"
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
#include "session/GameManager.h"
#include "world/DayTimeModel.h"
#include "world/LevelWind.h"

namespace {

enum class Case { Cruise, Braked, NoseDownAssist };

const char* kAircraft[] = {"Cessna 182", "Airbus A380"};

struct Flight {
    World world;
    GameObject* root = nullptr;
    PlaneScript* plane = nullptr;
    Case kind;
    float speed = 0.0f;

    Flight(const std::string& aircraft, Case c) : kind(c) {
        Log::setQuiet(true);
        static bool registered = false;
        if (!registered) {
            registerAircraftTemplates();
            registered = true;
        }
        InputManager::resetForTests();
        GameManager::resetForTests();
        DayTimeModel::resetForTests();
        DayTimeModel::instance().setWindForTests({0.3f, 0.0f, 0.2f});
        world.addSystem(std::make_unique<PhysicsWorld>());
        GameObject* runway = GameObject::create("Runway");
        runway->setLayer("Runway");
        runway->transform()->setPosition({0.0f, -0.5f, 0.0f});
        runway->addComponent<BoxCollider>(glm::vec3(60.0f, 1.0f, 1000.0f));
        root = Templates::instantiate("Planes/" + aircraft, glm::vec3(0.0f, 2.0f, -400.0f), math::kIdentity);
        plane = root->getComponent<PlaneScript>();
        plane->windSource = std::make_shared<LevelWind>(nullptr);
        const auto* d = AircraftTemplates::data(aircraft);
        speed = kind == Case::Cruise ? 0.8f * d->envelope.topSpeed
                                     : 0.5f * d->liftSettings.velocityRangeForLift.y;
        InputManager::groundBrake = kind == Case::Braked;
        world.simulate(3.0f, Time::kFixedDeltaTime);  // settled on its wheels
        if (kind != Case::Braked) place();
    }

    // Level at 300 m and the case's speed; the throttle holds it (cruise) or stays at idle (assist).
    void place() {
        root->transform()->setPositionAndRotation({0.0f, 300.0f, 0.0f}, math::kIdentity);
        plane->body()->setVelocity(math::kForward * speed);
        plane->body()->setAngularVelocity(glm::vec3(0.0f));
        InputManager::forward = kind == Case::Cruise ? 0.8f : 0.0f;
        InputManager::landingGear = kind != Case::Cruise;
        world.frame(Time::kFixedDeltaTime);
    }

    void step() { world.frame(Time::kFixedDeltaTime); }
};

void BM_AircraftStep(benchmark::State& state, Case kind) {
    Flight f(kAircraft[state.range(0)], kind);
    state.SetLabel(kAircraft[state.range(0)]);
    int n = 0;
    for (auto _ : state) {
        f.step();
        if (kind != Case::Braked && ++n % 200 == 0) {  // back to the starting state, off the clock
            state.PauseTiming();
            f.place();
            state.ResumeTiming();
        }
    }
    if (f.plane->damaged()) state.SkipWithError("the aircraft crashed");
}

}  // namespace

BENCHMARK_CAPTURE(BM_AircraftStep, cruise, Case::Cruise)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AircraftStep, braked, Case::Braked)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AircraftStep, noseDownAssist, Case::NoseDownAssist)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMicrosecond);
