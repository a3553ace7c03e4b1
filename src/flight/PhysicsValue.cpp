/*
 * Moves a value toward its target by a share of the gap, at a rate chosen by direction.
 */
#include "flight/PhysicsValue.h"

#include <algorithm>

#include "platform/Time.h"

PhysicsValue::PhysicsValue(float lerpSpeed) {
    lerpUpSpeed = lerpSpeed;
    lerpDownSpeed = lerpSpeed;
}

PhysicsValue::PhysicsValue(float up, float down) {
    lerpUpSpeed = up;
    lerpDownSpeed = down;
}

void PhysicsValue::setValue(float target) {
    setValue(target, Time::deltaTime());
}

void PhysicsValue::setValue(float target, float deltaTime) {
    targetValue = target;
    // Strictly below: an equal target uses the falling rate.
    const float rate = currentValue < target ? lerpUpSpeed : lerpDownSpeed;
    // With a rate of 2 and a step of 0.02 s, t is 0.04, so a value of 0 heading for 100 reaches 4.
    const float t = std::clamp(rate * deltaTime, 0.0f, 1.0f);
    currentValue = currentValue + (target - currentValue) * t;
}
