#include "content/menupages/MenuPages.h"

#include "content/gameui/GameUI.h"
#include "content/menu/MenuScene.h"
#include "content/menupages/AboutPageView.h"
#include "content/menupages/HomeMenuView.h"
#include "content/menupages/InfoPopupView.h"
#include "content/menupages/MenuFooterView.h"
#include "content/menupages/MenuHeaderView.h"
#include "content/menupages/MenuLoadingView.h"
#include "content/menupages/MenuMapView.h"
#include "content/menupages/MenuPlaceholderPage.h"
#include "content/menupages/MenuScreenFit.h"
#include "content/menupages/MissionMenuView.h"
#include "content/menupages/SettingsPageView.h"
#include "content/menupages/ShopMenuView.h"
#include "content/menupages/TrainingMenuView.h"
#include "content/pages/PageSounds.h"
#include "menus/MainMenuController.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scenes.h"
#include "platform/render/Camera.h"

namespace {
// The landscape's cameras draw everything but the pages.
void keepPagesOutOf(const char* cameraName, int uiLayer) {
    if (GameObject* o = GameObject::find(cameraName))
        if (auto* camera = o->getComponent<Camera>()) camera->cullingMask &= ~(1u << uiLayer);
}
}  // namespace

GameObject* MenuPages::build(const std::string& version) {
    const int ui = Layers::id("UI");
    keepPagesOutOf(MenuScene::kWorldCamera, ui);
    keepPagesOutOf(MenuScene::kPlaneCamera, ui);
    // The camera (with the scene's InputManager) before the controller, so each frame's click is
    // settled before the controller and the pages read it.
    GameUI::buildCamera()->addComponent<MenuScreenFit>();

    GameObject* root = GameObject::create(kRootName);
    root->transform()->setPosition({0.0f, GameUI::kUiY, -1.0f});
    root->addComponent<PageSounds>();
    auto* controller = root->addComponent<MainMenuController>();
    MainMenuController& c = *controller;
    Transform* r = root->transform();

    // The pages, one line each.
    HomeMenuView::build(r, c);
    ShopMenuView::build(r, c);
    MissionMenuView::build(r, c);
    TrainingMenuView::build(r, c);
    SettingsPageView::build(r, c);
    MenuMapView::build(r, c);
    AboutPageView::build(r, c, version);
    MenuLoadingView::build(r, c);

    // The bars after the pages, so they draw over the pages' dims; the popup over everything.
    MenuHeaderView::build(r, c);
    MenuFooterView::build(r, c);
    InfoPopupView::build(r, c);
    root->setLayerRecursively(ui);
    // The home page shows from the first frame (the controller's start makes it the current page).
    if (c.pages.HomeMenu) c.pages.HomeMenu->setActive(true);
    return root;
}

void MenuPages::addToScene(const std::string& sceneName, const std::string& version) {
    const Scenes::Builder* existing = Scenes::builder(sceneName);
    Scenes::Builder before = existing ? *existing : Scenes::Builder([] {});
    Scenes::define(sceneName, [before, version] {
        before();
        build(version);
    });
}
