#pragma once
// Flies its object round a level circle at a steady speed, banked into the turn, with a gentle rise and
// fall: the sandbox's aircraft showing itself from every side. Turns to the right (clockwise seen from
// above).
#include <glm/glm.hpp>

#include "platform/Component.h"

class CircuitFlight : public Component {
  public:
    glm::vec3 centre{0.0f, 40.0f, 0.0f};  // metres; y is the mean altitude
    float radius = 120.0f;                // metres
    float speed = 30.0f;                  // metres per second
    float bank = 24.0f;                   // degrees
    float bob = 1.5f;                     // metres up and down, once every `bobPeriod` seconds
    float bobPeriod = 7.0f;
    float angle = -90.0f;  // degrees round the circle: 0 puts the object at centre + (0, 0, radius)

    // The pose at `angleDegrees` round the circle, `seconds` into the flight (for the bob).
    void poseAt(float angleDegrees, float seconds);

  protected:
    void start() override;
    void update() override;

  private:
    float flown_ = 0.0f;  // seconds
};
