/*
 * Fills the details panel from the selected aircraft and remembers the name, ownership and lock it
 * was drawn for. setup() writes both the panel and that record; update() compares the record with
 * the live state each frame and calls setup() again on a difference, so a purchase or a new
 * selection needs no notice from other scripts.
 */
#include "menus/Selected3DObjectDetailsScript.h"

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"

void Selected3DObjectDetailsScript::safeSetActive(GameObject* object, bool active) {
    if (object) object->setActive(active);
}

void Selected3DObjectDetailsScript::safeSetText(TextMesh* text, const std::string& value) {
    if (text) text->text = value;
}

void Selected3DObjectDetailsScript::onEnable() {
    setup();
}

void Selected3DObjectDetailsScript::start() {
    setup();
}

void Selected3DObjectDetailsScript::setup() {
    currentVehicleName = Registry::getSelectedVehicle();
    if (currentVehicleName.empty()) return;
    currentVehicle = Vehicles::instance().getByName(currentVehicleName);
    // An unknown name leaves the panel as it was; update() then waits for the selected name to
    // change.
    if (!currentVehicle) return;
    Vehicle& v = *currentVehicle;
    safeSetText(title, v.name);
    shownLocked_ = v.isLocked();
    shownOwned_ = v.price == 0 || v.isBought();
    // A time-locked aircraft shows its price too (the locked panel holds it), not the one shown before.
    safeSetText(price, std::to_string(v.price) + "$");
    if (shownLocked_) {
        safeSetActive(buyPanel, false);
        safeSetActive(lockedPanel, true);
        safeSetActive(lockedTimerPanel, true);
        safeSetActive(usePanel, false);
        return;
    }
    safeSetActive(lockedTimerPanel, false);
    if (shownOwned_) {
        safeSetActive(lockedPanel, false);
        safeSetActive(buyPanel, false);
        safeSetActive(usePanel, true);
    } else {
        safeSetActive(lockedPanel, true);
        safeSetActive(buyPanel, true);
        safeSetActive(usePanel, false);
    }
}

void Selected3DObjectDetailsScript::update() {
    // The time left first, so its last reading before the lock ends is 00:00.
    if (lockedTimer && currentVehicle && lockedTimer->gameObject()->activeInHierarchy())
        lockedTimer->text = currentVehicle->getRemainingTimeToUnlock();
    // The free-or-bought test has to match the one in setup(). If the two differed, this could
    // stay true and rebuild the panel every frame.
    const bool changed =
        Registry::getSelectedVehicle() != currentVehicleName ||
        (currentVehicle && (currentVehicle->isLocked() != shownLocked_ ||
                            (currentVehicle->price == 0 || currentVehicle->isBought()) != shownOwned_));
    if (changed) setup();
}
