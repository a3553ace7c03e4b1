#pragma once
// The flaps indicator on the flight display: it tilts 15 degrees (about its z axis, clockwise on the
// screen) while the flaps are down and back when they are up, easing by twice the frame time each frame.
#include "platform/Component.h"

class FlapsScript : public Component {
  public:
    static constexpr float kFlapsDownAngle = -15.0f;  // degrees about z with the flaps down
    Transform* thisTransform = nullptr;

  protected:
    void start() override;
    void update() override;
};
