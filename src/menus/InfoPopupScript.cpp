/*
 * Uses its object's active state as the popup's open state: show() activates it, and update()
 * deactivates it on OK.
 */
#include "menus/InfoPopupScript.h"

#include "flight/InputManager.h"
#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "session/SessionSounds.h"

void InfoPopupScript::show(const std::string& title, const std::string& text) {
    gameObject()->setActive(true);
    if (titleText) titleText->text = title;
    if (infoText) infoText->text = text;
}

void InfoPopupScript::update() {
    if (InputManager::clickedButton != kOkButton) return;
    // Consumed here, so scripts that update later in the frame do not see it.
    InputManager::clickedButton.clear();
    SessionSounds::current().playSound(SessionSounds::buttonClick);
    gameObject()->setActive(false);
}
