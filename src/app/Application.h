#pragma once
// One run of the game: sets up the engine world and its systems from the options, opens the saved
// game, registers the content, starts the first scene and runs the loop (windowed or headless).
#include <memory>

#include "app/AppOptions.h"

class World;

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();
    // The process exit code: 0, or 2 for bad arguments or data.
    int run();

private:
    bool setUp();
    int runHeadless();
    int runWindowed();
    int finish(const char* outcome);

    AppOptions options_;
    std::unique_ptr<World> world_;
    double wallSeconds_ = 0.0;
};
