#pragma once
// The on-screen throttle lever. InputManager writes the world y of a touch on the lever or its track;
// this component moves the lever there within its travel and sets the throttle from its place: 0 at
// the start (idle, the bottom), 1 at `distance` above it. The throttle is latched: nothing returns the
// lever to idle.
#include <glm/glm.hpp>

#include "platform/Component.h"

class ThrottleStickScript : public Component {
  public:
    // The lever's world position when the display started: the idle end.
    glm::vec3 startPosition{0.0f};
    // The lever's travel upwards (world units of the UI camera).
    float distance = 0.33f;
    Transform* thisTransform = nullptr;
    // The last lever position applied.
    float throttleStickYPositionCached = 0.0f;

  protected:
    void start() override;
    void update() override;
};
