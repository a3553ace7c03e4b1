#include "content/sandbox/CircuitFlight.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

void CircuitFlight::start() {
    poseAt(angle, 0.0f);
}

void CircuitFlight::update() {
    flown_ += Time::deltaTime();
    angle += glm::degrees(speed / radius) * Time::deltaTime();
    poseAt(angle, flown_);
}

void CircuitFlight::poseAt(float angleDegrees, float seconds) {
    const float a = glm::radians(angleDegrees);
    const float height = bob * std::sin(seconds / bobPeriod * 6.2831853f);
    const glm::vec3 p = centre + glm::vec3(radius * std::sin(a), height, radius * std::cos(a));
    // Moving round with a growing angle the nose points along (cos a, 0, -sin a): heading a + 90°.
    transform()->setPosition(p);
    transform()->setEulerAngles({0.0f, angleDegrees + 90.0f, -bank});
}
