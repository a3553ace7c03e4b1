// The cost of one frame of the sandbox scene drawn offscreen at 1280x720: its updates (flight, camera,
// animators, particles) and the renderer (shadow map, opaque meshes, water, sky, transparent meshes,
// text, particles, flare, the immediate-mode pass) on Mesa's software rasteriser unless a GPU is there.
// Frames run at the game's headless frame time, so the scene moves as it does in a headless run.
// Read the median: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "content/sandbox/SandboxScene.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float kFrameTime = 1.0f / 45.0f;

struct SandboxRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    Renderer* renderer = nullptr;
    SandboxRun(int width, int height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Renderer::Options o;
        o.offscreen = true;
        o.width = width;
        o.height = height;
        world->addSystem(std::make_unique<PhysicsWorld>());
        renderer = world->addSystem(std::make_unique<Renderer>(o));
        SandboxScene::define();
        world->loadScene(SandboxScene::kName);
        // Past the first frames: meshes uploaded, trails and smoke grown.
        for (int i = 0; i < 45; ++i) world->frame(kFrameTime);
    }
    ~SandboxRun() {
        world.reset();
        RenderSettings::reset();
    }
};

void BM_SandboxFrame(benchmark::State& state) {
    SandboxRun run(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        run.world->frame(kFrameTime);
        glFinish();  // the rasteriser's work counts in the frame that asked for it
    }
    const RenderStats& s = run.renderer->stats();
    state.counters["drawCalls"] = double(s.drawCalls);
    state.counters["triangles"] = double(s.triangles);
    state.counters["renderMs"] = double(s.renderMs);
}
BENCHMARK(BM_SandboxFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
