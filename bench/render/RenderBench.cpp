// The cost of one frame of the sandbox scene drawn offscreen at 1280x720: its updates (flight, camera,
// animators, particles) and the renderer (shadow map, opaque meshes, water, sky, transparent meshes,
// text, particles, flare, the immediate-mode pass) on Mesa's software rasteriser unless a GPU is there.
// Frames run at the game's headless frame time, so the scene moves as it does in a headless run.
// Read the median: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.
//
// The reference in the same run: the same frames with the renderer not drawing (setDrawing(false):
// the updates alone). Both count the heap allocations a frame makes (allocationsPerFrame), so the
// renderer's share is the difference.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "content/sandbox/SandboxScene.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation of the process goes through these (the driver's own malloc calls do not). The
// compiler cannot see that this new and this delete are a pair around malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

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

void sandboxFrames(benchmark::State& state, bool drawing) {
    SandboxRun run(int(state.range(0)), int(state.range(1)));
    run.renderer->setDrawing(drawing);
    const long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        run.world->frame(kFrameTime);
        glFinish();  // the rasteriser's work counts in the frame that asked for it
        ++frames;
    }
    if (drawing) {
        const RenderStats& s = run.renderer->stats();
        state.counters["drawCalls"] = double(s.drawCalls);
        state.counters["triangles"] = double(s.triangles);
        state.counters["renderMs"] = double(s.renderMs);
    }
    state.counters["allocationsPerFrame"] =
        double(gAllocations.load() - before) / double(std::max(frames, 1L));
}

void BM_SandboxFrame(benchmark::State& state) {
    sandboxFrames(state, true);
}
BENCHMARK(BM_SandboxFrame)->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same frames, nothing drawn.
void BM_SandboxFrameNotDrawn(benchmark::State& state) {
    sandboxFrames(state, false);
}
BENCHMARK(BM_SandboxFrameNotDrawn)->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
