// The cost of the store on a real SQLite file: every write is synced to the disk before it returns, so
// these numbers depend on the disk as much as on the code. Run from a Release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/store/Store.h"
#include "progress/PlayerModel.h"

namespace {

namespace fs = std::filesystem;

struct TempStore {
    fs::path dir = fs::temp_directory_path() / ("aerolark-store-bench-" + std::to_string(::getpid()));
    TempStore() {
        fs::remove_all(dir);
        Store::open(dir);
    }
    ~TempStore() {
        Store::close();
        fs::remove_all(dir);
    }
};

void BM_SyncedWrite(benchmark::State& state) {
    TempStore store;
    int i = 0;
    for (auto _ : state) Store::setInt("bench_int", ++i);
}
BENCHMARK(BM_SyncedWrite)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    TempStore store;
    Store::setInt("bench_int", 7);
    for (auto _ : state) benchmark::DoNotOptimize(Store::getInt("bench_int"));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond);

// A hundred writes that land together, as the first-run set-up does.
void BM_TransactionOf100Writes(benchmark::State& state) {
    TempStore store;
    for (auto _ : state)
        Store::transaction([] {
            for (int k = 0; k < 100; ++k) Store::setInt("bench_" + std::to_string(k), k);
        });
}
BENCHMARK(BM_TransactionOf100Writes)->Unit(benchmark::kMicrosecond);

// Opening an existing store file, as every start of the game does.
void BM_OpenExisting(benchmark::State& state) {
    TempStore store;
    Store::setInt("bench_int", 1);
    for (auto _ : state) {
        Store::close();
        Store::open(store.dir);
    }
}
BENCHMARK(BM_OpenExisting)->Unit(benchmark::kMillisecond);

// A new installation's first start: open an empty folder and run the player's first-run set-up.
void BM_FirstRun(benchmark::State& state) {
    for (auto _ : state) {
        TempStore store;
        PlayerModel::resetForTests();
        benchmark::DoNotOptimize(PlayerModel::instance().money());
    }
    PlayerModel::resetForTests();
}
BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond);

}  // namespace
