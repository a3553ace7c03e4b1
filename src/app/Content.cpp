#include "app/Content.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/FlightReport.h"
#include "app/RunReport.h"
#include "app/SessionHooks.h"
#include "app/Version.h"
#include "content/aircraft/AircraftTemplates.h"
#include "content/gameui/GameUI.h"
#include "content/menu/MenuContent.h"
#include "content/menu/MenuScene.h"
#include "content/menupages/MenuPages.h"
#include "content/models/CrashEffects.h"
#include "content/pages/GamePages.h"
#include "content/sandbox/SandboxScene.h"
#include "content/world/ContentViewer.h"
#include "content/world/WorldContent.h"
#include "content/world/WorldFile.h"
#include "content/world/WorldSky.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/World.h"
#include "platform/render/Light.h"
#include "progress/Vehicles.h"
#include "world/DayTimeModel.h"
#include "world/ObjectLoader.h"

namespace {
// A scene that a later part of the game fills; until then it loads empty.
void definePlaceholder(const char* name) {
    if (!Scenes::exists(name)) Scenes::define(name, [] {});
}

// The aircraft, their crash effects and the world, from the authored data. A broken file is one
// message naming the file and the field, and the run ends with exit code 2 before any scene loads.
void registerGameContent() {
    try {
        registerAircraftTemplates();
        Vehicles::instance();  // the catalogue, from the same files: a broken row is found here
        CrashEffects::define();
        WorldContent::registerAll();
        WorldFile::checkTryStarts(*WorldContent::data(), AircraftTemplates::names());
    } catch (const std::runtime_error& e) {
        Log::error("{}", e.what());
        AppHooks::addStarter([](const AppOptions&, World&) { return AppHooks::Start::Failed; });
        return;
    }
    // --view and --showcase: the content viewer, on the world scene unless --scene says otherwise.
    AppHooks::addStarter([](const AppOptions& o, World& world) {
        const ContentViewer::Options viewer{o.view, o.showcase, o.hour, o.aircraft};
        if (!ContentViewer::wanted(viewer)) return AppHooks::Start::NotMine;
        world.loadScene(o.sceneGiven ? o.scene : WorldContent::kSceneName);
        return ContentViewer::start(viewer) ? AppHooks::Start::Started : AppHooks::Start::Failed;
    });
}

// --hour on a game run: the day-time model shows that hour whatever the level or the time mode says.
// The starter only takes note of the option; it must be asked before the session's.
void addGameHour() {
    AppHooks::addStarter([](const AppOptions& o, World&) {
        if (o.hour) DayTimeModel::instance().setHourOverride(*o.hour);
        return AppHooks::Start::NotMine;
    });
}

// The world's streaming in the run report: islands loaded and unloaded while it ran.
void addStreamingReport() {
    RunReport::addFiller([](nlohmann::json& report) {
        report["islandsLoaded"] = ObjectLoader::totalLoads();
        report["islandsUnloaded"] = ObjectLoader::totalUnloads();
    });
}
}  // namespace

void Content::registerAll() {
    static bool done = false;
    if (done) return;
    done = true;
    // Watches every frame, so it comes before the hooks that end a run.
    FlightReport::registerAll();
    registerGameContent();
    // The menu scene: its landscape and showcase, then its pages.
    if (WorldContent::data()) {
        try {
            MenuContent::registerAll();
            MenuPages::addToScene(MenuScene::kName, kAerolarkVersion);
        } catch (const std::runtime_error& e) {
            Log::error("{}", e.what());
        }
    }
    definePlaceholder("Scenes/menu");
    definePlaceholder("Scenes/world");
    addGameHour();
    addStreamingReport();
    SessionHooks::registerAll();
    // The flight display joins the game scene after the world and the session.
    GameUI::addToScene(WorldContent::kSceneName);
    // The pages after the display: their controller reads each frame's click after the input component.
    GamePages::addToScene(WorldContent::kSceneName);
    SandboxScene::define();
}
