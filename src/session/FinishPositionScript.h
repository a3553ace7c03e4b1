#pragma once
// A finish zone with a trigger collider: the aircraft must come to rest in it pointing along the
// zone's forward axis (+z). Every physics step it rests right, the win rule hears "finish".
#include "platform/Component.h"

class FinishPositionScript : public Component {
  public:
    float maxSpeed = 0.3f;   // m/s: the aircraft's speed must be below this
    float maxAngle = 15.0f;  // degrees between the aircraft's and the zone's forward axes, below this

    // Whether the aircraft is at rest and aligned.
    bool onFinalPosition() const;

  protected:
    void onTriggerStay(Collider* other) override;
};
