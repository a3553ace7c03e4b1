/*
 * Ties a contract to its row's button by name: setupItem() names the button, and update() starts
 * the stored contract when the clicked name matches.
 */
#include "menus/JobMenuItem.h"

#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"
#include "session/GameManager.h"

void JobMenuItem::setupItem(const Job& j) {
    const Vehicle* vehicle = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    // An aircraft missing from the catalogue counts with a multiplier of 1.
    const int pay = GameManager::contractPay(j.price, vehicle ? vehicle->contractValueMultipier : 1.0f);
    if (title) title->text = j.title;
    if (price) price->text = std::to_string(pay) + "$";
    if (startButton) {
        startButton->setName(j.title + j.destination);
        startButton->setActive(true);
    }
    gameObject()->setActive(true);
    job = j;
}

void JobMenuItem::setupItem() {
    if (title) title->text.clear();
    if (price) price->text.clear();
    if (startButton) {
        startButton->setName(kEmptyName);
        startButton->setActive(false);
    }
    gameObject()->setActive(false);
}

void JobMenuItem::update() {
    // Clearing a row leaves its old contract in `job`, so this name test is what keeps an emptied
    // row from starting it.
    if (!startButton || startButton->name() == kEmptyName) return;
    if (InputManager::clickedButton != startButton->name()) return;
    GameManager::instance().startJob(job);
}
