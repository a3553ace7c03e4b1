#pragma once
// A place where a random checkpoint may be born. The starter place begins the chain; a checkpoint born
// here, once passed, asks this place to send "doBorn" to one of its neighbours at random, so only one
// random checkpoint exists at a time. The place's own mesh is hidden when the level starts.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

class CheckpointBornPositionScript : public Component {
  public:
    CheckpointBornPositionScript();

    std::string checkpointPrefab;                // template path of the checkpoint to create
    std::vector<Ref<GameObject>> nearPositions;  // each carries a CheckpointBornPositionScript
    bool isStarter = false;                      // one per level

    // Sends "doBorn" to a neighbour picked uniformly at random; nothing without neighbours.
    void sendBornCommandToRandomNearBornPosition();
    // Receiver of "doBorn": creates a checkpoint here, at this place's pose.
    void doBorn();

  protected:
    void start() override;
};
