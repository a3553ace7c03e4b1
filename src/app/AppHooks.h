#pragma once
// Where later parts of the game plug into a run without growing Application: what the run plays first
// (a mission, a lesson, the content viewer) and when it ends early (a mission won or lost). Parts
// register their hooks from Content::registerAll, before the first scene loads.
//
// Order: after the engine systems are up, each starter is asked in the order registered; the first
// that does not answer NotMine decides. With none, the run loads the --scene (default "Scenes/menu").
// After every frame each run-end hook is asked; the first outcome given ends the run with it.
#include <functional>
#include <optional>
#include <string>

#include "app/AppOptions.h"

class World;

class AppHooks {
  public:
    enum class Start {
        NotMine,  // the options ask for nothing this hook plays
        Started,  // it loaded what the run plays
        Failed,   // the options are wrong for it; it logged one clear message (exit code 2)
    };
    using Starter = std::function<Start(const AppOptions&, World&)>;
    // An outcome ("win", "death", "quit", ...) ends the run; nullopt lets it go on.
    using RunEnd = std::function<std::optional<std::string>(World&)>;

    static void addStarter(Starter starter);
    static void addRunEnd(RunEnd hook);
    static Start start(const AppOptions& options, World& world);
    static std::optional<std::string> runEnded(World& world);
    // Tests only.
    static void clear();
};
