#pragma once
// A hinged control surface that mixes elevator and aileron: it deflects about its local x axis by
// 29 degrees at full pitch, plus 29 degrees at full roll on a wing (LEFT up for positive roll, RIGHT
// the opposite, CENTER a pure elevator). Its other two Euler angles stay as the model set them.
#include "platform/Component.h"

class PlaneAileron : public Component {
  public:
    enum class Part { LEFT = 0, RIGHT = 1, CENTER = 2 };
    Part part = Part::LEFT;
    float multiplier = 1.0f;         // scales the pitch deflection; negative reverses it
    float multiplierForRoll = 1.0f;  // scales the roll deflection
    float AxisRot = 0.0f;            // last roll input
    float VertRot = 0.0f;            // last pitch input, negated
    float sum = 0.0f;                // last deflection, degrees
    Transform* thisTransform = nullptr;

  protected:
    void awake() override;
    void update() override;
};
