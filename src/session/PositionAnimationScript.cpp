/*
 * Eases the scale between two ends, with `back` choosing the end and start() recording the lower
 * one.
 */
#include "session/PositionAnimationScript.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"

void PositionAnimationScript::start() {
    startScale = transform()->localScale();
}

void PositionAnimationScript::update() {
    const float s = std::clamp(scaleSpeed, 0.0f, 1.0f);
    glm::vec3 scale = transform()->localScale();
    if (!back) {
        scale += (startScale + scaleSize - scale) * s;
        // Easing only approaches its target, hence the tolerance: by default 0.5 * 0.9^22 is about
        // 0.049, turning on frame 22.
        if (std::fabs(scale.x - startScale.x - scaleSize.x) < 0.05f) back = true;
    } else {
        scale += (startScale - scale) * s;
        if (std::fabs(scale.x - startScale.x) < 0.05f) back = false;
    }
    transform()->setLocalScale(scale);
}
