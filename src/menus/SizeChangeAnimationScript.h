#pragma once
// An object whose scale pulses between its own scale and that plus scaleSize: each frame the scale
// moves the fraction scaleSpeed (held to 0..1) of the way left, turning within 0.0005 of either end.
// Per frame, not per second, so it pulses on a paused page too.
#include <glm/glm.hpp>

#include "platform/Component.h"

class SizeChangeAnimationScript : public Component {
  public:
    glm::vec3 scaleSize{0.5f, 0.5f, 0.5f};
    float scaleSpeed = 0.1f;
    bool back = false;
    glm::vec3 startScale{1.0f};

  protected:
    void start() override;
    void update() override;
};
