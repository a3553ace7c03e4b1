/*
 * Polls InputManager::landingGear through a repeating call made by name, and shows it by swapping
 * the texture of the light's material. The first polls wait for the aircraft; after that, one
 * reading of its wheels decides whether polling goes on.
 */
#include "menus/GearScript.h"

#include "flight/InputManager.h"
#include "flight/PlaneScript.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

GearScript::GearScript() {
    exposeMethod("refreshButton", &GearScript::refreshButton);
}

void GearScript::start() {
    if (gearState) gearStateMaterial = gearState->material;
    invokeRepeating("refreshButton", 0.0f, 0.5f);
}

void GearScript::refreshButton() {
    if (!hasLandingGearDetected) {
        GameObject* player = GameObject::findWithTag("Player");
        const PlaneScript* plane = player ? player->getComponent<PlaneScript>() : nullptr;
        // hasLandingGearDetected is still false here, so the next call, 0.5 s later, looks for the
        // aircraft again.
        if (!plane) return;  // the aircraft is not created yet
        hasLandingGearDetected = true;
        gearExists = plane->wheels.hasLandingGear;
        if (gearButton) gearButton->setActive(gearExists);
        if (gearState) gearState->gameObject()->setActive(gearExists);
        if (!gearExists) {
            // With the button and the light hidden there is nothing left to refresh, so the
            // repeating call ends.
            cancelInvoke();
            return;
        }
    }
    if (gearExists && InputManager::landingGear != currentGearState)
        changeGearTexture(InputManager::landingGear);
}

void GearScript::changeGearTexture(bool state) {
    // A repeated state is skipped only if the material already has a texture; a blank one is still
    // filled.
    if (state == currentGearState && gearStateMaterial && gearStateMaterial->mainTexture) return;
    if (gearStateMaterial) gearStateMaterial->mainTexture = state ? greenLight : redLight;
    currentGearState = state;
}
