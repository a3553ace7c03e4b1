// How long the game scene "Scenes/world" takes to load: every island template built (terrain mesh and
// height field, runways, obstacles) and every collider registered with Bullet. Reading the data file
// is measured apart, as it happens once per run.
#include <memory>

#include <benchmark/benchmark.h>

#include "content/world/WorldContent.h"
#include "content/world/WorldFile.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void BM_LoadWorldScene(benchmark::State& state) {
    WorldContent::registerAll();
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        world->addSystem(std::make_unique<PhysicsWorld>());
        world->loadScene(WorldContent::kSceneName);
        world->frame(1.0f / 45.0f);  // the first frame: creation steps and the first physics step
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadWorldScene)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadWorldFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WorldFile::load(AEROLARK_SOURCE_DIR "/assets/world/world.toml"));
}
BENCHMARK(BM_ReadWorldFile)->Unit(benchmark::kMillisecond);

}  // namespace
