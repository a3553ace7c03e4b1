#include "menus/MenuSlideEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"

void MenuSlideEffect::awake() {
    if (glm::dot(startPosition, startPosition) < 1e-10f) startPosition = transform()->position();
}

void MenuSlideEffect::show() {
    gameObject()->setActive(true);
    transform()->setPosition(startPosition - moveVector);
    command = "show";
}

void MenuSlideEffect::hide() {
    command = "hide";
}

glm::vec3 MenuSlideEffect::slerp(const glm::vec3& from, const glm::vec3& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(from), lb = glm::length(to);
    const float length = la + (lb - la) * t;
    if (la < 1e-6f || lb < 1e-6f) return from + (to - from) * t;
    const glm::vec3 a = from / la, b = to / lb;
    const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle < 1e-5f) return (a + (b - a) * t) * length;
    glm::vec3 axis = glm::cross(a, b);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: any axis at right angles will do.
        axis = glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    const glm::quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * a) * length;
}

void MenuSlideEffect::update() {
    if (command.empty()) return;
    const bool showing = command == "show";
    const glm::vec3 target = showing ? startPosition : startPosition - moveVector;
    Transform* t = transform();
    t->setPosition(slerp(t->position(), target, speed));
    const float close = showing ? kShownDistance : kHiddenDistance;
    if (glm::distance(t->position(), target) >= close) return;
    t->setPosition(target);
    command.clear();
    if (!showing) gameObject()->setActive(false);
}
