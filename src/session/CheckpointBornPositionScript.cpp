/*
 * Runs one link in a chain of birth places joined by nearPositions. The starter sends "doBorn" to
 * one of its neighbours, and that place creates a checkpoint which remembers where it was born.
 * Once passed, the checkpoint asks its place to send the message on.
 */
#include "session/CheckpointBornPositionScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "session/CheckpointScript.h"
#include "session/GameManager.h"

CheckpointBornPositionScript::CheckpointBornPositionScript() {
    // sendMessage finds the method by this text, so it must match the one sent below.
    exposeMethod("doBorn", &CheckpointBornPositionScript::doBorn);
}

void CheckpointBornPositionScript::start() {
    if (MeshRenderer* renderer = gameObject()->getComponent<MeshRenderer>()) renderer->setEnabled(false);
    if (isStarter) sendBornCommandToRandomNearBornPosition();
}

void CheckpointBornPositionScript::sendBornCommandToRandomNearBornPosition() {
    if (nearPositions.empty()) return;
    const int index = Random::range(0, int(nearPositions.size()));
    // A neighbour that is gone is not replaced by another pick, so this call then brings no
    // checkpoint.
    if (GameObject* next = nearPositions[size_t(index)].get())
        next->sendMessage("doBorn");
    else
        Log::warn("birth place \"{}\": neighbour {} is gone", gameObject()->name(), index);
}

void CheckpointBornPositionScript::doBorn() {
    GameObject* checkpoint = Templates::instantiate(checkpointPrefab);
    if (!checkpoint) return;  // the template search logged it
    // Without this link, passing the checkpoint would not bring the next one.
    if (CheckpointScript* script = checkpoint->getComponent<CheckpointScript>())
        script->setParentPosition(this);
    checkpoint->transform()->setPositionAndRotation(transform()->position(), transform()->rotation());
    GameManager::instance().goalPosition = transform()->position();
}
