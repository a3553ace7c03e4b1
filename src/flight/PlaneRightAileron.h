#pragma once
// The right aileron: about its local x axis, multiplier x (roll x -29 + pitch x -29) degrees, at
// once every frame; its other two Euler angles stay as the model set them.
#include "platform/Component.h"

class PlaneRightAileron : public Component {
  public:
    float multiplier = 1.0f;  // negative reverses the deflection
    float AxisRot = 0.0f;     // last roll input
    float VertRot = 0.0f;     // last pitch input, negated
    float sum = 0.0f;         // last deflection, degrees
    Transform* thisTrans = nullptr;

  protected:
    void awake() override;
    void update() override;
};
