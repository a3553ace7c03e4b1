/*
 * Lays out a transform from the screen's size and one view height that all anchors share. Each
 * anchor remembers the values it last used, and its update repeats the layout when one differs.
 */
#include "content/pages/ScreenAnchor.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Screen.h"

float ScreenAnchor::screenWidth() {
    // A screen height of 0 counts as 1 to avoid dividing by zero.
    return sharedViewHeight_ * float(Screen::width()) / float(std::max(1, Screen::height()));
}

float ScreenAnchor::viewHeight() {
    return sharedViewHeight_;
}

void ScreenAnchor::setViewHeight(float height) {
    sharedViewHeight_ = std::max(0.01f, height);
}

void ScreenAnchor::onEnable() {
    apply();
}

void ScreenAnchor::update() {
    // Changes to edge, offset or margin are not noticed here; they wait for the next layout.
    if (Screen::width() != width_ || Screen::height() != height_ || viewHeight_ != sharedViewHeight_) apply();
}

void ScreenAnchor::apply() {
    width_ = Screen::width();
    height_ = Screen::height();
    viewHeight_ = sharedViewHeight_;
    const float w = screenWidth();
    glm::vec3 p = transform()->localPosition();
    p.x = edge * w * 0.5f + offset;
    if (vEdge != 0.0f) p.y = vEdge * viewHeight_ * 0.5f + vOffset;
    transform()->setLocalPosition(p);
    if (widthFraction > 0.0f || fullHeight) {
        glm::vec3 s = transform()->localScale();
        if (widthFraction > 0.0f) s.x = std::max(0.01f, w * widthFraction - margin);
        if (fullHeight) s.y = viewHeight_ - margin;
        transform()->setLocalScale(s);
    }
}
