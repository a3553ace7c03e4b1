#pragma once
// The on-screen yoke's knob. InputManager writes where a resting touch holds it; this component keeps
// it inside a square around its centre, shows it there tilted with the roll, and turns its offset into
// roll and pitch: knob right banks right (negative roll), knob up lowers the nose (positive pitch), full
// deflection at maxDistanceFromCenter. Let go, it drifts home by a tenth of the way each frame and roll
// and pitch follow it. It is shown only in the UI input mode (checked at once and then every second);
// in GYROSCOPE mode its object is inactive and the tilt alone writes roll and pitch.
#include <glm/glm.hpp>

#include "flight/FlightDisplayLayout.h"
#include "platform/Component.h"

class YokeJoystickScript : public Component {
  public:
    // Let go, the knob closes this fraction of its way home each frame.
    static constexpr float kDriftFraction = 0.1f;

    // The knob's world position when the display started: the centre.
    glm::vec3 startPosition{0.0f};
    // Half the side of the knob's square of travel (world units of the UI camera).
    float maxDistanceFromCenter = FlightDisplayLayout::kYokeTravel;
    Transform* thisTransform = nullptr;
    // The last knob position applied.
    glm::vec2 cachedYokePosition{0.0f};

    // The knob's offset from its centre in units of its travel (-1..1 each way).
    glm::vec2 deflection() const;
    // The display was laid out again: the centre moves to `centre` (world x and y; the knob keeps its
    // depth), the travel becomes `travel`, and the knob goes to `deflection` of it (the one it had
    // before the display moved, so roll and pitch do not change). Before the knob has started it
    // takes its centre from its own position as usual.
    void relayout(const glm::vec3& centre, float travel, glm::vec2 deflection);

    // Shows the yoke in the UI input mode and hides it in GYROSCOPE mode.
    void updateJoystick();

    // One drift step: the spherical interpolation of two positions as directions, their angle and
    // length interpolated separately (t in 0..1).
    static glm::vec3 slerpPosition(const glm::vec3& from, const glm::vec3& to, float t);

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    int seenRederiveRequests_ = 0;
};
