// How long each of the game's clips takes to synthesize (a scene builds the clips it uses the first time
// it loads; the menu's music is on the menu's start-up path), and the memory each takes as 16-bit PCM
// (the counter "KiB").
#include <string>

#include <benchmark/benchmark.h>

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioClip.h"

namespace {

void BM_BuildClip(benchmark::State& state, const std::string& name) {
    size_t bytes = 0;
    for (auto _ : state) {
        auto clip = Sounds::build(name);
        bytes = clip->samples().size() * sizeof(int16_t);
        benchmark::DoNotOptimize(clip);
    }
    state.counters["KiB"] = double(bytes) / 1024.0;
}

void BM_BuildAll(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : Sounds::names()) benchmark::DoNotOptimize(Sounds::build(name));
}

const bool registered = [] {
    for (const std::string& name : Sounds::names())
        benchmark::RegisterBenchmark(("BM_BuildClip/" + name).c_str(), BM_BuildClip, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_BuildAll", BM_BuildAll)->Unit(benchmark::kMillisecond)->Iterations(3);
    return true;
}();

}  // namespace
