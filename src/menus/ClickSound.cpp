/*
 * Compares the shared clicked button with the object's name each frame; an empty click never
 * matches a nameless object.
 */
#include "menus/ClickSound.h"

#include "flight/InputManager.h"
#include "menus/SoundEffects.h"
#include "platform/GameObject.h"

void ClickSound::awake() {
    objectName_ = gameObject()->name();
}

void ClickSound::update() {
    if (!InputManager::clickedButton.empty() && InputManager::clickedButton == objectName_)
        SoundEffects::playSound(sound);
}
