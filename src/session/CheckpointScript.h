#pragma once
// A checkpoint the aircraft passes by flying through it. Its object carries a trigger collider (the
// trigger must sit on this object: contacts reach the collider's own object) and may carry an
// animator. Passing it counts once: its colliders go off at once, it reports to the win rule, adds time
// and, for a random checkpoint, brings the next one; the frame after, it vanishes.
#include "platform/Component.h"
#include "platform/Ref.h"

class CheckpointBornPositionScript;
class Collider;
class Transform;

class CheckpointScript : public Component {
  public:
    // The tag by which the level radar shows a ring still to pass.
    static constexpr const char* kRadarTag = "CheckpointRadarMarker";

    float timeToAdd = 0.0f;    // seconds added on top of the level's checkPointTimeToAdd
    bool flyAnimation = true;  // the visual part also flies off by (-1, +1, 0) as it vanishes
    bool passed = false;
    Ref<Transform> checkpointTransform;  // the visual part and the goal; its own transform when unset

    void setParentPosition(CheckpointBornPositionScript* born);
    CheckpointBornPositionScript* parentPosition() const { return parentPosition_.get(); }
    // Marks the checkpoint passed and reports it.
    void makePassed();

  protected:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider* other) override;

  private:
    Ref<CheckpointBornPositionScript> parentPosition_;  // none for a placed checkpoint
};
