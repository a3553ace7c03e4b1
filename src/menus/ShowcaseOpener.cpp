/*
 * Polls the shared clicked button and, on a match, consumes the click before activating the
 * showcase; without a showcase the click stays unconsumed.
 */
#include "menus/ShowcaseOpener.h"

#include "flight/InputManager.h"
#include "menus/ShowcasePageScript.h"
#include "platform/GameObject.h"
#include "session/SessionSounds.h"

void ShowcaseOpener::update() {
    if (InputManager::clickedButton != ShowcasePageScript::kOpenButton || !showcase) return;
    InputManager::clickedButton.clear();
    showcase->setActive(true);
    SessionSounds::current().playSound(SessionSounds::buttonClick2);
}
