#include "app/SessionHooks.h"

#include <memory>

#include "app/AppHooks.h"
#include "app/RunReport.h"
#include "content/gameui/CockpitPanelView.h"
#include "flight/PilotPanelScript.h"
#include "menus/GameMenuController.h"
#include "menus/HomeMenuScript.h"
#include "menus/MainMenuController.h"
#include "menus/ShopMenuScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/World.h"
#include "platform/datafile/AssetFolder.h"
#include "platform/input/InputSystem.h"
#include "progress/GameSettings.h"
#include "progress/Level.h"
#include "progress/Levels.h"
#include "progress/Vehicle.h"
#include "session/LevelFile.h"
#include "session/SessionLauncher.h"
#include "session/SessionPlayFeed.h"
#include "session/SessionScene.h"
#include "session/SessionWorldFeed.h"

namespace {
// A headless run ends with the play's win (once the win page has settled the rewards and counted the
// stars) or death; a windowed one goes on to the death or win page. While an input script has taps
// left to play, the run goes on past the outcome: the script may press the pages' buttons.
bool gHeadless = false;

std::optional<std::string> headlessOutcome(World& world) {
    std::optional<std::string> outcome = SessionLauncher::outcome();
    if (!outcome) return std::nullopt;
    if (const InputSystem* input = world.system<InputSystem>();
        input && input->hasScript() && !input->scriptFinished())
        return std::nullopt;
    if (const GameMenuController* pages = GameMenuController::instance())
        if (*outcome == "win" && !pages->winPageSettled()) return std::nullopt;
    return outcome;
}
}  // namespace

void SessionHooks::registerAll() {
    // The flight display and the aircraft's sounds learn about the play from the session.
    SessionPlayFeed::install();
    SessionWorldFeed::install();
    const std::string gameScene = GameSettings::instance().gameScene;
    std::shared_ptr<LevelContent> content;
    try {
        content = std::make_shared<LevelContent>(LevelFile::read(AssetFolder::file("world/levels.toml")));
    } catch (const LevelDataError& e) {
        Log::error("{}", e.what());
        AppHooks::addStarter([](const AppOptions&, World&) { return AppHooks::Start::Failed; });
        return;
    }
    SessionScene::defineTemplates(*content);

    // The session's objects join the game scene after the world's own.
    const Scenes::Builder* world = Scenes::builder(gameScene);
    Scenes::Builder worldBuilder = world ? *world : Scenes::Builder([] {});
    Scenes::define(gameScene, [worldBuilder, content] {
        worldBuilder();
        SessionScene::build(content.get());
    });

    AppHooks::addStarter([gameScene](const AppOptions& o, World& w) {
        gHeadless = o.headless;
        const SessionLauncher::Request request{o.mission, o.lesson, o.freeFlight, o.tryAircraft, o.aircraft};
        if (!SessionLauncher::wanted(request)) return AppHooks::Start::NotMine;
        std::string error;
        if (!SessionLauncher::apply(request, error)) {
            Log::error("{}", error);
            return AppHooks::Start::Failed;
        }
        w.loadScene(gameScene);
        return AppHooks::Start::Started;
    });
    AppHooks::addRunEnd([](World& w) { return gHeadless ? headlessOutcome(w) : std::nullopt; });
    RunReport::addFiller([gameScene](nlohmann::json& report) {
        const World* w = World::currentOrNull();
        if (w && w->sceneName() == gameScene) report.update(SessionLauncher::report());
        // The page on the screen when the run ended; none outside the game scene's pages.
        const GameMenuController* pages = GameMenuController::instance();
        report["page"] = pages ? nlohmann::json(pages->shownPage()) : nlohmann::json(nullptr);
        // The cockpit panel's speed unit as it shows it (the settings page's choice, read at the start).
        if (GameObject* panel = GameObject::find(CockpitPanelView::kPanelName))
            if (const auto* script = panel->getComponent<PilotPanelScript>();
                script && !script->speedUnit.empty())
                report["cockpitSpeedUnit"] = script->speedUnit;
        // In the menu scene: its page on top, and the mission the home page offers next.
        if (const MainMenuController* menu = MainMenuController::instance()) {
            report["page"] = menu->currentMenuName;
            const GameObject* home = menu->getHomeMenu();
            const HomeMenuScript* script = home ? home->getComponent<HomeMenuScript>() : nullptr;
            const Level* shown = script ? Levels::instance().getByIndex(script->shownMission()) : nullptr;
            report["homeMission"] = shown ? nlohmann::json(shown->name) : nlohmann::json(nullptr);
            // The shop's aircraft and what it offers for it ("fly", "buy" or "lock").
            const GameObject* shopPage = menu->pages.ShopMenu;
            if (const ShopMenuScript* shop = shopPage ? shopPage->getComponent<ShopMenuScript>() : nullptr;
                shop && shop->currentPlane)
                report["shop"] = {{"aircraft", shop->currentPlane->name}, {"offer", shop->shownOffer()}};
        }
    });
}
