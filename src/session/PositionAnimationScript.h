#pragma once
// Makes a marker pulse: it grows towards start scale + scaleSize, then shrinks back, by a fixed
// fraction of the remaining way each frame (per frame, not per second).
#include <glm/glm.hpp>

#include "platform/Component.h"

class PositionAnimationScript : public Component {
  public:
    glm::vec3 scaleSize{0.5f};  // how much larger than the start scale the marker grows
    float scaleSpeed = 0.1f;    // fraction of the remaining way covered each frame
    bool back = false;          // true while shrinking
    glm::vec3 startScale{1.0f};

  protected:
    void start() override;
    void update() override;
};
