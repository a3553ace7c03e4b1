#include "menus/MenuSlideEffect.h"

#include <algorithm>
#include <cmath>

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
    if (la < 1e-6f || lb < 1e-6f) return from + (to - from) * t;
    const float length = la + (lb - la) * t;
    const glm::vec3 a = from / la, b = to / lb;
    // atan2 keeps small angles exact, where acos of a dot product near 1 would not: far from the
    // origin a slide of a few metres is a turn of a thousandth of a radian.
    const glm::vec3 axis = glm::cross(a, b);
    const float sine = glm::length(axis);
    const float angle = std::atan2(sine, glm::dot(a, b));
    if (sine < 1e-7f) {
        if (angle < 1.0f) return glm::normalize(a + (b - a) * t) * length;
        // Opposite directions: turn about any axis at right angles.
        const glm::vec3 side =
            glm::normalize(glm::cross(a, std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
        return (a * std::cos(angle * t) + side * std::sin(angle * t)) * length;
    }
    const glm::vec3 perpendicular = glm::normalize(b - a * glm::dot(a, b));
    return (a * std::cos(angle * t) + perpendicular * std::sin(angle * t)) * length;
}

void MenuSlideEffect::update() {
    if (command.empty()) return;
    const bool showing = command == "show";
    const glm::vec3 target = showing ? startPosition : startPosition - moveVector;
    Transform* t = transform();
    const float before = glm::distance(t->position(), target);
    t->setPosition(slerp(t->position(), target, speed));
    const float after = glm::distance(t->position(), target);
    const float close = showing ? kShownDistance : kHiddenDistance;
    // Far from the origin a float position cannot come within a millimetre by a factor per frame: once
    // a step no longer brings it closer, it has arrived as far as positions there can tell.
    if (after >= close && after < before) return;
    t->setPosition(target);
    command.clear();
    if (!showing) gameObject()->setActive(false);
}
