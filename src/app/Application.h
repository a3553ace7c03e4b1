#pragma once
// One run of the game: sets up the engine world and its systems from the options, opens the saved
// game, registers the content, starts what the run plays and runs the loop (windowed or headless).
// Later parts plug in through AppHooks (what to start, when the run ends), not here.
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/AppSystems.h"
#include "app/FrameStats.h"

class World;

class Application {
  public:
    explicit Application(AppOptions options);
    ~Application();
    // The process exit code: 0, 2 for bad arguments or data, 1 when the machine cannot run it (no
    // display) or a picture or report could not be written.
    int run();

  private:
    int setUp();
    int runHeadless();
    int runWindowed();
    // The frames a run is limited to (--frames, --duration at the headless frame rate); none: no limit.
    std::optional<int> frameLimit() const;
    // Frames per second the windowed loop sleeps to; 0: none (vsync or no limit).
    int pacedFrameRate() const;
    // Adds the latest frame's phases and render passes to the frame statistics.
    void noteFrameSplit();
    // An early end asked for by a hook, or nullopt.
    std::optional<std::string> endedByHook();
    int finish(const std::string& outcome);

    AppOptions options_;
    std::unique_ptr<World> world_;
    AppSystems systems_;
    AppServices services_;
    double wallSeconds_ = 0.0;
    FrameStats frameStats_;
    double firstFrameSeconds_ = 0.0;   // from the start of main to the first picture shown (the sky)
    double loadingTextSeconds_ = 0.0;  // to the loading picture's "Loading..." on it
    double worldReadySeconds_ = 0.0;   // to the first frame of what the run plays
    double maxFrameMs_ = 0.0;          // the longest world frame of the run (wall-clock ms, pacing excluded)
    void timedFrame(float dt);
};
