#pragma once
// The rudder: about its local y axis, rudder x -29 x multiplier degrees, at once every frame; its x and
// z Euler angles stay as the model set them.
#include "platform/Component.h"

class PlaneRudder : public Component {
  public:
    float multiplier = 1.0f;
    float VertRot = 0.0f;  // last rudder input, negated
    float sum = 0.0f;      // last deflection, degrees
    Transform* thisTrans = nullptr;

  protected:
    void awake() override;
    void update() override;
};
