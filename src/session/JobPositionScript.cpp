/*
 * Marks a job position active or inactive and passes an entering aircraft on to GameManager.
 * refresh, exposed in awake and repeated by name from start, swaps the tag to suit the current
 * contract, and onTriggerEnter lets the aircraft through only while that tag is the active one.
 */
#include "session/JobPositionScript.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"

void JobPositionScript::awake() {
    exposeMethod("refresh", &JobPositionScript::refresh);
    if (GameManager::instance().isMissionOrTraining()) GameObject::destroy(gameObject());
}

void JobPositionScript::start() {
    invokeRepeating("refresh", 1.0f, 1.0f);
}

void JobPositionScript::refresh() {
    const GameManager& game = GameManager::instance();
    // Outside a contract no position is inactive; during one to B, A turns inactive and B stays
    // active.
    const bool inactive =
        game.gameMode == GameManager::GameMode::Job && gameObject()->name() != game.currentJob.destination;
    // Only the two job tags are swapped; any other tag the scene gave the object stays.
    if (inactive && gameObject()->compareTag(kActiveTag))
        gameObject()->setTag(kInactiveTag);
    else if (!inactive && gameObject()->compareTag(kInactiveTag))
        gameObject()->setTag(kActiveTag);
}

void JobPositionScript::onTriggerEnter(Collider* other) {
    if (!other || other->gameObject()->layer() != Layers::id("Player")) return;
    if (!gameObject()->compareTag(kActiveTag)) return;
    GameManager::instance().enterJobPositionEvent(this);
}
