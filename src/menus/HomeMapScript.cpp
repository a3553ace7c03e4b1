/*
 * Asks the player's progress about the home that shares its object's name and sets the matching
 * mesh material; the repeating call and onEnable() both go through refresh().
 */
#include "menus/HomeMapScript.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerModel.h"

void HomeMapScript::awake() {
    exposeMethod("refresh", &HomeMapScript::refresh);
}

void HomeMapScript::start() {
    invokeRepeating("refresh", 0.0f, 10.0f);
}

void HomeMapScript::onEnable() {
    refresh();
}

void HomeMapScript::refresh() {
    isBought = PlayerModel::instance().isHomeBought(gameObject()->name());
    if (auto* r = gameObject()->getComponent<MeshRenderer>()) r->material = h_materials[isBought ? 1 : 0];
}
