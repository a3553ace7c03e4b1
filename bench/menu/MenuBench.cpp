// How long the menu scene "Scenes/menu" takes to start: the islands the camera's flight sees built from
// their templates (terrain, height fields, obstacles registered with Bullet), the twelve showcase
// models built, and the first frame run. Reading the data files happens once per run and is left out.
#include <memory>

#include <benchmark/benchmark.h>

#include "content/aircraft/AircraftTemplates.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuScene.h"
#include "content/world/WorldContent.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void BM_LoadMenuScene(benchmark::State& state) {
    registerAircraftTemplates();
    WorldContent::registerAll();
    MenuContent::registerAll();
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        world->loadScene(MenuScene::kName);
        world->frame(1.0f / 45.0f);  // the first frame: creation steps and the first physics step
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadMenuScene)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
