#include "menus/MenuWorldController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

void MenuWorldController::awake() {
    instance_ = this;
    // Every model starts hidden except the one the scene put on the stand (the selected aircraft),
    // so the stand in front of the world camera is never empty before the shop has chosen.
    GameObject* shown = nullptr;
    for (Transform* model : planeList) {
        if (!model) continue;
        GameObject* o = model->gameObject();
        if (!planes.emplace(o->name(), model).second)
            Log::warn("menu world: a second aircraft model named \"{}\" is left out", o->name());
        if (o->activeSelf() && !shown) shown = o;
        currentPlane = o;
    }
    for (Transform* model : planeList)
        if (model && model->gameObject() != shown) model->gameObject()->setActive(false);
    if (shown) currentPlane = shown;
}

void MenuWorldController::showPlane(const std::string& name) {
    auto it = planes.find(name);
    if (it == planes.end()) return;
    GameObject* next = it->second->gameObject();
    if (currentPlane && currentPlane != next) currentPlane->setActive(false);
    currentPlane = next;
    currentPlane->setActive(true);
}

std::string MenuWorldController::currentPlaneName() const {
    return currentPlane && currentPlane->activeSelf() ? currentPlane->name() : std::string();
}

void MenuWorldController::switchToPlaneCamera() {
    setCameras(true);
}

void MenuWorldController::switchToWorldCamera() {
    setCameras(false);
}

void MenuWorldController::setCameras(bool plane) {
    if (worldCamera) worldCamera->setEnabled(!plane);
    if (planeCamera) planeCamera->setEnabled(plane);
}
