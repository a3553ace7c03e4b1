#include "content/pages/ScreenAnchor.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Screen.h"

float ScreenAnchor::screenWidth() {
    return float(Screen::width()) / float(std::max(1, Screen::height()));
}

void ScreenAnchor::onEnable() {
    apply();
}

void ScreenAnchor::update() {
    if (Screen::width() != width_ || Screen::height() != height_) apply();
}

void ScreenAnchor::apply() {
    width_ = Screen::width();
    height_ = Screen::height();
    const float w = screenWidth();
    glm::vec3 p = transform()->localPosition();
    p.x = edge * w * 0.5f + offset;
    transform()->setLocalPosition(p);
    if (widthFraction > 0.0f) {
        glm::vec3 s = transform()->localScale();
        s.x = std::max(0.01f, w * widthFraction - margin);
        transform()->setLocalScale(s);
    }
}
