/*
 * Hands the view between the shop's list and the hangar and carries the chosen aircraft across in
 * both directions. Enabling copies the shop's aircraft into the registry and the selector, then
 * swaps the cameras; disabling reverses the swap and writes the registry's aircraft back to the
 * shop. The close button only deactivates this object and leaves the rest to onDisable().
 */
#include "menus/ShowcasePageScript.h"

#include "flight/InputManager.h"
#include "menus/MainMenuController.h"
#include "menus/Menu3DObjectSelectorController.h"
#include "menus/MenuWorldController.h"
#include "menus/ShopMenuScript.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"
#include "session/SessionSounds.h"

void ShowcasePageScript::onEnable() {
    // The aircraft the shop showed comes first.
    MainMenuController* menu = MainMenuController::instance();
    const ShopMenuScript* shop =
        menu && menu->pages.ShopMenu ? menu->pages.ShopMenu->getComponent<ShopMenuScript>() : nullptr;
    if (shop && shop->currentPlane) {
        // Flying and closing both read this registry name later, not the shop's pointer.
        Registry::setSelectedVehicle(shop->currentPlane->name);
        if (selector) {
            for (int i = 0; i < int(selector->registered3dObjects.size()); ++i) {
                GameObject* o = selector->registered3dObjects[size_t(i)];
                if (!o || o->name() != shop->currentPlane->name) continue;
                // The model shown before is hidden first, so that two do not share the stand. If
                // the match is already current and active, neither call is made.
                if (i != selector->current3DObjectIndex) selector->hide(selector->current3DObjectIndex);
                if (!o->activeSelf() || i != selector->current3DObjectIndex) selector->show(i);
            }
        }
    }
    if (listView) listView->setActive(false);
    if (MenuWorldController* world = MenuWorldController::instance()) {
        if (world->planeCamera) world->planeCamera->setEnabled(false);
        if (world->worldCamera) world->worldCamera->setEnabled(false);
    }
    if (showcaseCamera) showcaseCamera->setEnabled(true);
}

void ShowcasePageScript::onDisable() {
    if (showcaseCamera) showcaseCamera->setEnabled(false);
    if (listView) listView->setActive(true);
    // Closed with the whole shop page, the shop hands the cameras on; closed on its own, the list's
    // camera comes back.
    Transform* page = transform()->parent();
    // An inactive parent means the whole shop page is closing: switching to the plane camera here
    // would work against the shop's own change to the world camera.
    if (page && !page->gameObject()->activeInHierarchy()) return;
    if (MenuWorldController* world = MenuWorldController::instance()) world->switchToPlaneCamera();
    // The list shows what the hangar last showed.
    MainMenuController* menu = MainMenuController::instance();
    ShopMenuScript* shop =
        menu && menu->pages.ShopMenu ? menu->pages.ShopMenu->getComponent<ShopMenuScript>() : nullptr;
    if (shop) {
        // Aircraft are matched by name. If none matches, the index stays as it was and setPlane()
        // still runs.
        for (int i = 0; i < int(shop->planeList.size()); ++i)
            if (shop->planeList[size_t(i)]->name == Registry::getSelectedVehicle())
                shop->currentPlaneIndex = i;
        shop->setPlane();
    }
}

void ShowcasePageScript::update() {
    const std::string clicked = InputManager::clickedButton;
    if (clicked == kCloseButton) {
        InputManager::clickedButton.clear();
        SessionSounds::current().playSound(SessionSounds::buttonClick);
        gameObject()->setActive(false);
    } else if (clicked == kFlyButton) {
        InputManager::clickedButton.clear();
        Vehicle* v = Vehicles::instance().getByName(Registry::getSelectedVehicle());
        // A price of 0 counts as flyable without a purchase; an unbought aircraft priced 500 is
        // refused.
        if (!v || (!v->isBought() && v->price != 0)) {
            SessionSounds::current().playSound(SessionSounds::buttonClickFail);
            return;
        }
        if (MainMenuController* menu = MainMenuController::instance())
            menu->loadWorld(GameManager::GameMode::Free, v->name);
        SessionSounds::current().playSound(SessionSounds::buttonClick);
    }
}
