/*
 * Assembles the game scene's pages under one root and fills a single GameMenuController with
 * pointers to them as each view is built. The flight display must already exist, because it is
 * looked up by name and receives the position panels and the waypoint arrow. Without it the pages
 * are still built, and those extras are left out. addToScene chains this build behind the scene's
 * existing builder, which gives the required order.
 */
#include "content/pages/GamePages.h"

#include "content/gameui/GameUI.h"
#include "content/pages/DeathMenuView.h"
#include "content/pages/HeaderView.h"
#include "content/pages/LoadingPageView.h"
#include "content/pages/MapMenuView.h"
#include "content/pages/PauseMenuView.h"
#include "content/pages/PositionPanelsView.h"
#include "content/pages/SceneSounds.h"
#include "content/pages/SettingsMenuView.h"
#include "content/pages/TakeJobMenuView.h"
#include "content/pages/WaypointerView.h"
#include "content/pages/WinMenuView.h"
#include "flight/PlayerUIMessageScript.h"
#include "menus/GameMenuController.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scenes.h"

GameObject* GamePages::build() {
    const int ui = Layers::id("UI");
    GameObject* gameUI = GameObject::find(GameUI::kRootName);

    GameObject* root = GameObject::create(kRootName);
    // In front of the flight display, in the UI camera's view.
    root->transform()->setPosition({0.0f, GameUI::kUiY, -1.0f});
    SceneSounds::addEffects(root);
    SceneSounds::addGameMusic();
    auto* controller = root->addComponent<GameMenuController>();
    Transform* r = root->transform();
    controller->pages.gameUI = gameUI;

    PauseMenuView::build(r, *controller);
    SettingsMenuView::build(r, *controller);
    MapMenuView::build(r, *controller);
    TakeJobMenuView::build(r, *controller);
    DeathMenuView::build(r, *controller);
    WinMenuView::build(r, *controller);
    LoadingPageView::build(r, *controller);
    // The header last, so its bar draws over the pages' dims.
    HeaderView::build(r, *controller);
    // The layer is set once everything under the root exists; a page added below this line would
    // miss it.
    root->setLayerRecursively(ui);

    if (gameUI) {
        PositionPanelsView::build(gameUI->transform(), *controller);
        WaypointerView::build(gameUI->transform());
        // These hang under the flight display rather than the pages' root, so the call above does
        // not reach them. A name that is not found is skipped.
        for (const char* name :
             {"TakeAJobPanel", "EarningsPanel", "HomeBuyPanel", "HomeSavePanel", "WaypointerMount"})
            if (Transform* t = gameUI->transform()->find(name)) t->gameObject()->setLayerRecursively(ui);
        if (GameObject* message = GameObject::find("PlayerUIMessage"))
            controller->positionPanels.playerUIMessage = message->getComponent<PlayerUIMessageScript>();
    }
    return root;
}

void GamePages::addToScene(const std::string& sceneName) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    // The builder is copied, not referenced, because the define below replaces the entry the
    // pointer refers to. An unknown scene starts from an empty builder. Each call wraps the one
    // before, so calling this twice for a scene would build the pages twice.
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    Scenes::define(sceneName, [before] {
        before();
        build();
    });
}
