#pragma once
// The cockpit stick: leans about its local z axis by roll x 29 x multiplier degrees at its foot, with its
// x and y Euler angles held at 0.
#include "platform/Component.h"

class PlaneCabinJoystick : public Component {
  public:
    float multiplier = 1.0f;
    float AxisRot = 0.0f;  // last roll input
    float VertRot = 0.0f;  // last pitch input, negated
    float sum = 0.0f;      // last lean, degrees
    Transform* thisTrans = nullptr;

  protected:
    void awake() override;
    void update() override;
};
