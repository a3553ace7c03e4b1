/*
 * Watches the registry's selected aircraft and lays out four rating bars when it changes.
 */
#include "menus/ObjectParameterManager.h"

#include "platform/Transform.h"
#include "progress/Registry.h"
#include "progress/Vehicles.h"

void ObjectParameterManager::start() {
    if (engineTransform) center = engineTransform->localPosition().x;
}

void ObjectParameterManager::setBar(Transform* bar, float rating) const {
    if (!bar) return;
    glm::vec3 s = bar->localScale();
    s.x = 2.0f * rating;
    bar->setLocalScale(s);
    glm::vec3 p = bar->localPosition();
    // With size 20 and center 0, a rating of 0.5 gives scale 1 and x = -5; a rating of 1 gives
    // scale 2 and x = 0. Both left ends lie at -10.
    p.x = center - 0.5f * size * (1.0f - rating);
    bar->setLocalPosition(p);
}

void ObjectParameterManager::update() {
    Vehicle* selected = Vehicles::instance().getByName(Registry::getSelectedVehicle());
    if (!selected || selected == currentVehicle) return;
    currentVehicle = selected;
    setBar(engineTransform, selected->engine);
    setBar(speedTransform, selected->speed);
    setBar(brakesTransform, selected->brakes);
    setBar(controlsTransform, selected->controls);
}
