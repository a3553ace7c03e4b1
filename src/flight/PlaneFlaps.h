#pragma once
// A flap: eases about its local x axis to multiplier x -29 degrees while the flaps are down (-1) and back
// to 0 when they are up, by 2 x frame time of the remaining turn each frame, snapping in once it is
// within 0.05 degrees. Its other two Euler angles stay as the model set them.
#include "platform/Component.h"

class PlaneFlaps : public Component {
  public:
    float multiplier = 1.0f;
    Transform* thisTransform = nullptr;

  protected:
    void awake() override;
    void update() override;
};
