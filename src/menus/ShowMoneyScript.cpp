/*
 * Writes the player's money into a text, paced by a frame counter that each showing resets.
 */
#include "menus/ShowMoneyScript.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/render/TextMesh.h"
#include "progress/PlayerModel.h"

void ShowMoneyScript::onEnable() {
    counter = 30;
}

void ShowMoneyScript::start() {
    if (!textMesh) textMesh = gameObject()->getComponent<TextMesh>();
    counter = 30;
}

void ShowMoneyScript::update() {
    if (counter % 30 == 0) {
        if (textMesh) textMesh->text = std::to_string(PlayerModel::instance().money()) + "$";
        // The increment below makes this 2, so 30 comes round 29 frames later.
        counter = 1;
    }
    ++counter;
}
