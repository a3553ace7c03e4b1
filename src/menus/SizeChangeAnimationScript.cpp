/*
 * Eases the scale towards one of two ends and flips the direction on arrival.
 */
#include "menus/SizeChangeAnimationScript.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

void SizeChangeAnimationScript::start() {
    startScale = transform()->localScale();
}

void SizeChangeAnimationScript::update() {
    const float t = std::clamp(scaleSpeed, 0.0f, 1.0f);
    const glm::vec3 target = back ? startScale : startScale + scaleSize;
    const glm::vec3 s = transform()->localScale();
    // From scale 1 with scaleSize 0.5 and t 0.1, the first steps give 1.05 and then 1.095.
    const glm::vec3 next = s + (target - s) * t;
    transform()->setLocalScale(next);
    if (std::abs(next.x - target.x) < 0.0005f) back = !back;
}
