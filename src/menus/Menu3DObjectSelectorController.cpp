/*
 * Lets the player leaf through aircraft models, with the registry's selected name as the lasting
 * state and current3DObjectIndex as its position in the list. start looks up the stored name and
 * slides that model in; update turns clicks into steps or a purchase, and each step stores the new
 * model's name.
 */
#include "menus/Menu3DObjectSelectorController.h"

#include "flight/InputManager.h"
#include "menus/MenuSlideEffect.h"
#include "platform/GameObject.h"
#include "progress/Registry.h"
#include "session/GameManager.h"
#include "session/SessionSounds.h"

void Menu3DObjectSelectorController::start() {
    if (registered3dObjects.empty()) return;
    if (Registry::getSelectedVehicle().empty() && registered3dObjects.front())
        Registry::setSelectedVehicle(registered3dObjects.front()->name());
    const std::string selected = Registry::getSelectedVehicle();
    // If no model bears the stored name, nothing slides in and the index stays 0.
    for (int i = 0; i < int(registered3dObjects.size()); ++i)
        if (registered3dObjects[size_t(i)] && registered3dObjects[size_t(i)]->name() == selected) show(i);
}

void Menu3DObjectSelectorController::show(int i) {
    if (i < 0 || i >= int(registered3dObjects.size()) || !registered3dObjects[size_t(i)]) return;
    if (auto* slide = registered3dObjects[size_t(i)]->getComponent<MenuSlideEffect>()) slide->show();
    // Moves only after the checks, so a bad index or an empty slot keeps the last valid position.
    current3DObjectIndex = i;
}

void Menu3DObjectSelectorController::hide(int i) {
    if (i < 0 || i >= int(registered3dObjects.size()) || !registered3dObjects[size_t(i)]) return;
    if (auto* slide = registered3dObjects[size_t(i)]->getComponent<MenuSlideEffect>()) slide->hide();
}

void Menu3DObjectSelectorController::step(int by) {
    const int n = int(registered3dObjects.size());
    if (n == 0) return;
    SessionSounds::current().playSound(SessionSounds::buttonClick);
    hide(current3DObjectIndex);
    // The second modulo handles stepping back from the start: with 3 models, 0 - 1 gives -1, then
    // 2. With one model, show overrides the hide just given and it slides in again.
    show(((current3DObjectIndex + by) % n + n) % n);
    if (GameObject* o = registered3dObjects[size_t(current3DObjectIndex)])
        Registry::setSelectedVehicle(o->name());
}

void Menu3DObjectSelectorController::next() {
    step(1);
}

void Menu3DObjectSelectorController::prev() {
    step(-1);
}

void Menu3DObjectSelectorController::update() {
    const std::string& clicked = InputManager::clickedButton;
    if (clicked == kNextButton) {
        next();
    } else if (clicked == kPreviousButton) {
        prev();
    } else if (clicked == kBuyButton) {
        SessionSounds::current().playSound(
            GameManager::instance().buyPlane() ? SessionSounds::buttonClick : SessionSounds::buttonClickFail);
    }
}
