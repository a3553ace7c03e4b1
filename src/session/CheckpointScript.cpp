/*
 * Counts a ring when the player's aircraft enters it and removes it on a later update. start()
 * registers the ring with GameManager, onTriggerEnter() shuts it down and calls makePassed(), and
 * the `passed` flag set there lets update() clear it away.
 */
#include "session/CheckpointScript.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "progress/Level.h"
#include "progress/Registry.h"
#include "session/CheckpointBornPositionScript.h"
#include "session/GameManager.h"

void CheckpointScript::setParentPosition(CheckpointBornPositionScript* born) {
    parentPosition_ = born;
}

void CheckpointScript::start() {
    if (!checkpointTransform) checkpointTransform = transform();
    GameManager::instance().registerCheckpoint();
    // Each ring that starts overwrites the goal, so the last one to start holds it.
    GameManager::instance().goalPosition = checkpointTransform->position();
}

void CheckpointScript::onTriggerEnter(Collider* other) {
    if (passed || other->gameObject()->layer() != Layers::id("Player")) return;
    for (Collider* c : gameObject()->getComponentsInChildren<Collider>(true)) c->setEnabled(false);
    if (Animator* animator = gameObject()->getComponent<Animator>()) animator->setEnabled(false);
    makePassed();
}

// Does not test `passed` itself; a caller must, or the ring would count twice.
void CheckpointScript::makePassed() {
    if (CheckpointBornPositionScript* born = parentPosition_.get())
        born->sendBornCommandToRandomNearBornPosition();
    GameManager& game = GameManager::instance();
    const Level* level = game.getCurrentLevel();
    // With 5 s on the ring and 10 s on the level the timer gains 15. This comes before the event,
    // so a win rule that reads the timer there sees the added time.
    game.timerTime += timeToAdd + (level ? level->checkPointTimeToAdd : 0.0f);
    game.enterPositionEvent("checkpoint");
    // Off the radar: the refresh this asks for must not find the ring again before it vanishes.
    if (gameObject()->compareTag(kRadarTag)) gameObject()->setTag("Untagged");
    Registry::setInt("doRadarRefresh", 1);
    passed = true;
}

void CheckpointScript::update() {
    if (!passed) return;
    Transform* visual = checkpointTransform ? checkpointTransform.get() : transform();
    visual->setLocalScale(glm::vec3(0.0f));
    if (flyAnimation) visual->translate(glm::vec3(-1.0f, 1.0f, 0.0f), true);
    // The scale was set to 0 just above, so this holds in the same call, and the whole checkpoint
    // goes, not just its visual part.
    if (visual->localScale().x < 0.01f) GameObject::destroy(gameObject());
}
