#pragma once
// Spins a propeller with the throttle: its animator's playback speed is 0 at a throttle of 0.02 or less,
// else the throttle held between 0.3 (idle) and 1.
#include "platform/Component.h"

class Animator;

class PlanePropellerScript : public Component {
  public:
    Animator* anim = nullptr;

  protected:
    void awake() override;
    void update() override;
};
