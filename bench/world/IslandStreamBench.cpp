// What a player feels while an island streams in: the longest frame from the moment the loader asks
// for the island in the background until it stands in view and has been drawn a few times, beside an
// ordinary frame of the same view with the island already there, and beside the frame that builds it
// at once (the first check's way). The game scene "Scenes/world" is drawn offscreen at 1280x720 with
// real Bullet physics; only the island "IA" streams (the other loaders are stopped).
// Read the medians: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "content/aircraft/AircraftTemplates.h"
#include "content/world/WorldContent.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "world/ObjectLoader.h"

namespace {

constexpr float kFrameTime = 1.0f / 45.0f;
constexpr const char* kIsland = "IA";

using Clock = std::chrono::steady_clock;

struct StreamRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    ObjectLoader* loader = nullptr;
    GameObject* player = nullptr;

    explicit StreamRun(size_t uploadBudget = Renderer::kDefaultUploadBudget) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Renderer::Options o;
        o.offscreen = true;
        o.width = 1280;
        o.height = 720;
        world->addSystem(std::make_unique<PhysicsWorld>());
        auto renderer = std::make_unique<Renderer>(o);
        renderer->setUploadBudget(uploadBudget);
        world->addSystem(std::move(renderer));
        WorldContent::registerAll();
        world->loadScene(WorldContent::kSceneName);
        // Only the island under test streams, by hand; the aircraft stand-in watches it from 3 km out.
        for (GameObject* g : world->objects())
            for (ObjectLoader* l : g->getComponents<ObjectLoader>()) {
                l->cancelInvoke("checkDistance");
                l->firstCheck = false;
                if (l->prefabName == kIsland) loader = l;
            }
        const glm::vec3 centre = loader->ownPosition;
        player = GameObject::create("Watcher");
        player->setTag("Player");
        player->transform()->setPosition(centre + glm::vec3(0.0f, 400.0f, -3200.0f));
        GameObject* camera = GameObject::find("Main Camera");
        camera->transform()->setPosition(player->transform()->position());
        camera->transform()->lookAt(centre);
        for (int i = 0; i < 30; ++i) world->frame(kFrameTime);
    }
    ~StreamRun() {
        world.reset();
        RenderSettings::reset();
    }
    // One frame, drawn to the end, in ms.
    double frame() {
        const auto begin = Clock::now();
        world->frame(kFrameTime);
        glFinish();  // the rasteriser's work (and the first upload of the meshes) counts in its frame
        return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    }
    void unload() {
        loader->unloadObject();
        for (int i = 0; i < 3; ++i) world->frame(kFrameTime);
        Templates::unloadUnusedAssets();
    }
};

void BM_OrdinaryFrame(benchmark::State& state) {
    StreamRun run;
    run.loader->loadObject();
    for (int i = 0; i < 10; ++i) run.frame();
    for (auto _ : state) state.SetIterationTime(run.frame() / 1000.0);
}
BENCHMARK(BM_OrdinaryFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

// The longest frame from the background request until ten frames after the island appeared: with the
// renderer's upload budget (the game's way), and with every new mesh uploaded in the frame it appears.
void BM_LongestFrameWhileLoadingInBackground(benchmark::State& state) {
    StreamRun run(size_t(state.range(0)));
    int framesToLoad = 0;
    for (auto _ : state) {
        run.unload();
        run.loader->checkDistance();  // not the first check: a background load
        double longest = 0.0;
        int frames = 0, after = 0;
        while (after < 10 && frames < 2000) {
            longest = std::max(longest, run.frame());
            ++frames;
            if (run.loader->loadedObject) ++after;
        }
        framesToLoad = frames - after;
        state.SetIterationTime(longest / 1000.0);
    }
    state.counters["framesToLoad"] = framesToLoad;
}
BENCHMARK(BM_LongestFrameWhileLoadingInBackground)
    ->ArgName("uploadBudget")
    ->Arg(int64_t(Renderer::kDefaultUploadBudget))
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The frame that builds the island at once, as the first check of a scene does.
void BM_FrameBuildingAtOnce(benchmark::State& state) {
    StreamRun run;
    for (auto _ : state) {
        run.unload();
        const auto begin = Clock::now();
        run.loader->loadObject();
        const double load = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        state.SetIterationTime((load + run.frame()) / 1000.0);
    }
}
BENCHMARK(BM_FrameBuildingAtOnce)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

namespace {
// The two stages on their own: the worker's share, and the main thread's (objects and colliders,
// before the renderer's upload).
void BM_PrepareIslandOnWorker(benchmark::State& state) {
    StreamRun run;
    const Templates::Prepare* prepare = Templates::preparer(std::string("Islands/") + kIsland);
    for (auto _ : state) benchmark::DoNotOptimize((*prepare)());
}
BENCHMARK(BM_PrepareIslandOnWorker)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AssembleIslandInFrame(benchmark::State& state) {
    StreamRun run;
    const std::shared_ptr<TemplateAsset> asset = Templates::load(std::string("Islands/") + kIsland);
    for (auto _ : state) {
        GameObject* o = Templates::instantiate(asset, run.loader->transform());
        state.PauseTiming();
        GameObject::destroy(o);
        run.world->frame(kFrameTime);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AssembleIslandInFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
