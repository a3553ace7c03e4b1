#pragma once
// The on-screen throttle lever. InputManager writes the world y of a touch on the lever or its track;
// this component moves the lever there within its travel and sets the throttle from its place: 0 at
// the start (idle, the bottom), 1 at `distance` above it. The throttle is latched: nothing returns the
// lever to idle. The display's layout (FlightDisplayLayout) gives its travel, and moves its idle end
// when the window changes size.
#include <glm/glm.hpp>

#include "flight/FlightDisplayLayout.h"
#include "platform/Component.h"

class ThrottleStickScript : public Component {
  public:
    // The lever's world position when the display started: the idle end.
    glm::vec3 startPosition{0.0f};
    // The lever's travel upwards (world units of the UI camera).
    float distance = FlightDisplayLayout::kThrottleTravel;
    Transform* thisTransform = nullptr;
    // The last lever position applied.
    float throttleStickYPositionCached = 0.0f;

    // Where the lever sits along its travel, 0 (idle) to 1.
    float setting() const;
    // The display was laid out again: the idle end moves to `idle` (world x and y; the lever keeps its
    // depth), the travel becomes `travel`, and the lever goes to `setting` along it (the one it had
    // before the display moved, so the throttle does not change). Before the lever has started it
    // takes its place from its own position as usual.
    void relayout(const glm::vec3& idle, float travel, float setting);

  protected:
    void start() override;
    void update() override;
};
