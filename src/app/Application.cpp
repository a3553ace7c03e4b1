#include "app/Application.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/AppHooks.h"
#include "app/CommandLine.h"
#include "app/Content.h"
#include "app/ProcessStats.h"
#include "app/RunReport.h"
#include "app/SaveNotice.h"
#include "autopilot/Autopilot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CostMeter.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "progress/GameSettings.h"
#include "progress/ProgressReport.h"
#include "services/QualityManager.h"
#include "services/ServicePause.h"
#include "world/DayTimeModel.h"

namespace {
using WallClock = std::chrono::steady_clock;
// A headless run with neither --frames nor --duration plays this long (game seconds), or until its
// picture is taken when it asks for one.
constexpr double kDefaultHeadlessSeconds = 10.0;
// The first frame after the window comes back from the background counts this long (seconds), so
// the time away is not played in one jump.
constexpr double kResumeFrameTime = 1.0 / 60.0;
// How long a window in the background waits for events before looking again (milliseconds).
constexpr int kBackgroundWaitMs = 100;

#if defined(__ANDROID__)
constexpr bool kPhone = true;
#else
constexpr bool kPhone = false;
#endif

int framesFor(double seconds) {
    return std::max(1, int(std::ceil(seconds / AppOptions::kHeadlessFrameTime - 1e-9)));
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)) {}

Application::~Application() {
    // The scene goes while its systems are still there, then the systems.
    world_.reset();
}

int Application::setUp() {
    if (options_.seed) Random::seed(*options_.seed);
    const std::optional<std::filesystem::path> dataDir =
        options_.dataDir.empty() ? Store::defaultDataDir() : std::filesystem::path(options_.dataDir);
    if (dataDir)
        Store::open(*dataDir);
    else
        Store::openUnsaved(
            "there is no folder for saves (neither HOME nor XDG_DATA_HOME is set; --data-dir "
            "names one)");
    services_.install(dataDir, options_.headless);
    if (!options_.inputMode.empty())
        GameSettings::instance().setInputMode(options_.inputMode == "gyroscope"
                                                  ? GameSettings::InputMode::GYROSCOPE
                                                  : GameSettings::InputMode::UI);
    if (options_.wind.size() == 3)
        DayTimeModel::instance().setWindForTests({options_.wind[0], options_.wind[1], options_.wind[2]});

    // The window comes first and shows a loading picture at once; the content is built behind it.
    world_ = std::make_unique<World>();
    // Headless runs repeat frame by frame for a seed, so a background load ends at a fixed frame.
    world_->setDeterministicLoads(options_.headless);
    int exitCode = 0;
    if (!systems_.install(*world_, options_, exitCode)) return exitCode;
    if (systems_.renderer && systems_.renderer->firstPictureAt().time_since_epoch().count() != 0)
        firstFrameSeconds_ = ProcessStats::secondsAt(systems_.renderer->firstPictureAt());
    if (systems_.renderer && systems_.renderer->loadingShownAt().time_since_epoch().count() != 0)
        loadingTextSeconds_ = ProcessStats::secondsAt(systems_.renderer->loadingShownAt());
    Content::registerAll();
    RunReport::addFiller([](nlohmann::json& report) {
        report.update(progressReport());
        if (const std::string why = Store::notSavedReason(); !why.empty()) report["notSaved"] = why;
    });
    if (!Scenes::exists(options_.scene)) {
        Log::error("no scene \"{}\"; scenes are: {}", options_.scene, joined(Scenes::names()));
        return CommandLine::kUsageError;
    }
    // The stored quality mode (or the default) from the first frame on; each scene's frame-rate
    // component then reports it.
    QualityManager::setQualitySettings(QualityManager::fixedMode().value_or(QualityManager::currentMode()));
    if (!options_.screenshot.empty() && systems_.renderer)
        systems_.renderer->requestScreenshot(options_.screenshot, float(options_.screenshotAt.value_or(0.0)));

    switch (AppHooks::start(options_, *world_)) {
        case AppHooks::Start::Failed:
            return CommandLine::kUsageError;
        case AppHooks::Start::Started:
            break;
        case AppHooks::Start::NotMine:
            world_->loadScene(options_.scene);
            break;
    }
    if (options_.autopilot) Autopilot::engage();
    // The player hears why progress is not saved from the banner, whatever scene is up.
    GameObject* notice = GameObject::create("SaveNotice");
    notice->addComponent<SaveNotice>();
    world_->dontDestroyOnLoad(notice);
    return 0;
}

int Application::run() {
    if (const int code = setUp(); code != 0) return code;
    return options_.headless ? runHeadless() : runWindowed();
}

std::optional<int> Application::frameLimit() const {
    std::optional<int> limit;
    if (options_.frames) limit = *options_.frames;
    if (options_.duration) limit = std::min(limit.value_or(INT32_MAX), framesFor(*options_.duration));
    return limit;
}

void Application::noteFrameSplit() {
    const World::PhaseCosts& c = world_->lastPhaseCosts();
    const float physics = systems_.physicsCost ? systems_.physicsCost->lastFrameMs() : 0.0f;
    frameStats_.partCost("input", c.input);
    frameStats_.partCost("fixedSteps", c.fixedSteps);
    frameStats_.partCost("physics", physics);
    frameStats_.partCost("components", c.fixedSteps - physics + c.update + c.scheduled);
    frameStats_.partCost("render", c.render);
    frameStats_.partCost("gui", c.gui);
    frameStats_.partCost("present", c.endFrame);
    const RenderStats& r = systems_.renderer->stats();
    frameStats_.count("drawCalls", r.drawCalls);
    frameStats_.count("triangles", r.triangles);
    if (r.passTiming) {
        frameStats_.partCost("passShadow", r.shadowMs);
        frameStats_.partCost("passOpaque", r.opaqueMs);
        frameStats_.partCost("passWater", r.waterMs);
        frameStats_.partCost("passSky", r.skyMs);
        frameStats_.partCost("passTransparent", r.transparentMs);
        frameStats_.partCost("passGui", r.guiMs);
    }
}

int Application::pacedFrameRate() const {
    if (options_.fps) return *options_.fps;
    return kPhone ? Time::targetFrameRate() : 0;
}

std::optional<std::string> Application::endedByHook() {
    return AppHooks::runEnded(*world_);
}

int Application::runHeadless() {
    // Game time advances by fixed frames, as fast as the machine allows; a seed makes runs repeatable.
    Renderer* renderer = systems_.renderer;
    const bool wantsPicture = renderer && !options_.screenshot.empty();
    int frames = 0;
    if (auto limit = frameLimit())
        frames = *limit;
    else if (wantsPicture)
        frames = framesFor(options_.screenshotAt.value_or(0.0));  // ends with the frame of the picture
    else
        frames = framesFor(kDefaultHeadlessSeconds);

    // Only the frames just before the picture are drawn: the sun's flare reads whether it was hidden
    // from the frame before. The rest of the run draws nothing no one sees.
    constexpr int kFramesDrawnBeforePicture = 2;
    const int pictureFrame =
        wantsPicture ? std::min(frames, framesFor(options_.screenshotAt.value_or(0.0))) : 0;

    std::string outcome = "time-up-of-run";
    const auto start = WallClock::now();
    for (int i = 0; i < frames; ++i) {
        if (wantsPicture) renderer->setDrawing(i + 1 + kFramesDrawnBeforePicture >= pictureFrame);
        const double endTime = double(frames) * AppOptions::kHeadlessFrameTime;
        if (wantsPicture && i == frames - 1 && renderer->screenshotPending() &&
            endTime + 1e-6 < options_.screenshotAt.value_or(0.0)) {
            Log::warn("the run ends at {:.2f} s, before --screenshot-at; the picture shows its last frame",
                      endTime);
            renderer->requestScreenshot(options_.screenshot, 0.0f);
        }
        timedFrame(float(AppOptions::kHeadlessFrameTime));
        if (auto ended = endedByHook()) {
            outcome = *ended;
            break;
        }
    }
    wallSeconds_ = std::chrono::duration<double>(WallClock::now() - start).count();
    if (wantsPicture && renderer->screenshotsTaken() == 0) {
        // Ended early by a hook before the picture's time: take it now rather than report success.
        if (!renderer->drawing()) {
            renderer->setDrawing(true);
            world_->redraw();
        }
        const bool written =
            renderer->screenshotPending() && Renderer::writePng(renderer->capture(), options_.screenshot);
        if (!written) {
            Log::error("no picture was written to {}", options_.screenshot);
            finish(outcome);
            return 1;
        }
        Log::warn("the run ended before --screenshot-at; {} shows its last frame", options_.screenshot);
    }
    return finish(outcome);
}

int Application::runWindowed() {
    InputSystem* input = systems_.input;
    Renderer* renderer = systems_.renderer;
    const std::optional<int> limit = frameLimit();
    std::string outcome = "quit";
    const auto start = WallClock::now();
    auto last = WallClock::now();
    bool away = false;
    int frames = 0;
    while (!input->quitRequested()) {
        // No frame runs while the window is in the background, minimised or without focus.
        input->pollEvents();
        if (input->quitRequested()) break;
        if (!input->hasFocus() || !renderer->windowActive()) {
            away = true;
            input->waitEvents(kBackgroundWaitMs);
            continue;
        }
        const auto now = WallClock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A service's screen that paused the game (an advertisement, the review card) ends like a loss of
        // focus: the time it stood does not reach the game in one jump.
        if (away || ServicePause::takeResumeClamp()) dt = std::min(dt, kResumeFrameTime);
        away = false;
        timedFrame(float(dt));
        ++frames;
        const auto shown = WallClock::now();
        frameStats_.frameShown(shown);
        if (frames > 1) noteFrameSplit();
        if (frames == 1) {
            worldReadySeconds_ = ProcessStats::secondsSinceStart();
            if (firstFrameSeconds_ == 0.0) firstFrameSeconds_ = worldReadySeconds_;
        }
        if (auto ended = endedByHook()) {
            outcome = *ended;
            break;
        }
        if (limit && frames >= *limit) {
            outcome = "time-up-of-run";
            break;
        }
        // --fps paces the loop with vsync off (0: no limit). Without it a desktop follows the display's
        // refresh through vsync, and a phone keeps to the game's target frame rate.
        if (const int fps = pacedFrameRate(); fps > 0) {
            const auto due = now + std::chrono::duration_cast<WallClock::duration>(
                                       std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(due);
        }
    }
    wallSeconds_ = std::chrono::duration<double>(WallClock::now() - start).count();
    return finish(outcome);
}

void Application::timedFrame(float dt) {
    const auto begin = WallClock::now();
    world_->frame(dt);
    maxFrameMs_ =
        std::max(maxFrameMs_, std::chrono::duration<double, std::milli>(WallClock::now() - begin).count());
}

int Application::finish(const std::string& outcome) {
    if (systems_.audio) systems_.audio->finishRecording();
    if (options_.report.empty()) return 0;
    nlohmann::json run = {
        {"outcome", outcome},
        {"frames", world_->time().frameCount},
        {"simSeconds", std::round(world_->time().time * 1e6) / 1e6},
        {"wallSeconds", wallSeconds_},
        {"maxFrameMs", std::round(maxFrameMs_ * 100.0) / 100.0},
        {"scene", world_->sceneName()},
        {"peakMemoryMiB", std::round(ProcessStats::peakResidentMiB() * 10.0) / 10.0},
    };
    if (!options_.headless) {
        frameStats_.addTo(run);
        run["firstFrameSeconds"] = std::round(firstFrameSeconds_ * 1000.0) / 1000.0;
        if (loadingTextSeconds_ > 0.0)
            run["loadingTextSeconds"] = std::round(loadingTextSeconds_ * 1000.0) / 1000.0;
        run["worldReadySeconds"] = std::round(worldReadySeconds_ * 1000.0) / 1000.0;
    }
    return RunReport::write(RunReport::build(run), options_.report) ? 0 : 1;
}
