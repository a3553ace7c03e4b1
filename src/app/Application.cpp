#include "app/Application.h"

#include <chrono>
#include <cmath>

#include "app/CommandLine.h"
#include "app/Content.h"
#include "app/RunReport.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/store/Store.h"
#include "progress/ProgressReport.h"

namespace {
using WallClock = std::chrono::steady_clock;
// A headless run with neither --frames nor --duration plays this long (game seconds).
constexpr double kDefaultHeadlessSeconds = 10.0;
}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}
Application::~Application() = default;

bool Application::setUp() {
    if (options_.seed) Random::seed(*options_.seed);
    const auto dataDir = options_.dataDir.empty() ? Store::defaultDataDir() : std::filesystem::path(options_.dataDir);
    Store::open(dataDir);

    Content::registerAll();
    RunReport::addFiller([](nlohmann::json& report) { report.update(progressReport()); });
    if (!Scenes::exists(options_.scene)) {
        Log::error("no scene \"{}\"; scenes are: Scenes/menu, Scenes/world", options_.scene);
        return false;
    }
    world_ = std::make_unique<World>();
    world_->loadScene(options_.scene);
    return true;
}

int Application::run() {
    if (!setUp()) return CommandLine::kUsageError;
    return options_.headless ? runHeadless() : runWindowed();
}

int Application::runHeadless() {
    // Game time advances by fixed frames, as fast as the machine allows; a seed makes runs repeatable.
    int frames = 0;
    if (options_.frames)
        frames = *options_.frames;
    else
        frames = int(std::ceil(options_.duration.value_or(kDefaultHeadlessSeconds) / AppOptions::kHeadlessFrameTime -
                               1e-9));
    if (options_.frames && options_.duration)
        frames = std::min(frames, int(std::ceil(*options_.duration / AppOptions::kHeadlessFrameTime - 1e-9)));

    const auto start = WallClock::now();
    for (int i = 0; i < frames; ++i) world_->frame(float(AppOptions::kHeadlessFrameTime));
    wallSeconds_ = std::chrono::duration<double>(WallClock::now() - start).count();
    return finish("time-up-of-run");
}

int Application::runWindowed() {
    Log::error("this build has no window yet; run with --headless");
    return CommandLine::kUsageError;
}

int Application::finish(const char* outcome) {
    if (options_.report.empty()) return 0;
    nlohmann::json run = {
        {"outcome", outcome},
        {"frames", world_->time().frameCount},
        {"simSeconds", std::round(world_->time().time * 1e6) / 1e6},
        {"wallSeconds", wallSeconds_},
        {"scene", world_->sceneName()},
    };
    return RunReport::write(RunReport::build(run), options_.report) ? 0 : 1;
}
