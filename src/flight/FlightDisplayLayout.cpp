/*
 * Turns a screen size in pixels into one layout value, from which anchors, world points and pixel
 * points are then computed.
 */
#include "flight/FlightDisplayLayout.h"

#include <algorithm>

FlightDisplayLayout FlightDisplayLayout::forScreen(int width, int height) {
    FlightDisplayLayout l;
    // Returning the defaults here also keeps the height out of the division below when it is zero.
    if (width <= 0 || height <= 0) return l;
    l.width = width;
    l.height = height;
    l.aspect = float(width) / float(height);
    l.halfWidth = 0.5f * l.aspect;
    // At 600 x 800 the aspect is 0.75, so every group shrinks to 0.75 / 1.333 = 0.5625.
    l.scale = std::min(1.0f, l.aspect / kFullSizeAspect);
    l.portrait = height > width;
    return l;
}

glm::vec2 FlightDisplayLayout::anchor(Anchor a) const {
    switch (a) {
        case Anchor::BottomLeft:
            return {-halfWidth, -0.5f};
        case Anchor::BottomCentre:
            return {0.0f, -0.5f};
        case Anchor::BottomRight:
            return {halfWidth, -0.5f};
        case Anchor::TopLeft:
            return {-halfWidth, 0.5f};
        case Anchor::TopCentre:
            return {0.0f, 0.5f};
        case Anchor::TopRight:
            return {halfWidth, 0.5f};
        case Anchor::Centre:
            break;
    }
    return {0.0f, 0.0f};
}

glm::vec3 FlightDisplayLayout::toWorld(glm::vec2 display, float z) const {
    return {display.x, kUiY + display.y, z};
}

glm::vec2 FlightDisplayLayout::toPixels(glm::vec2 display) const {
    const float h = float(height);
    // Both axes scale by the height, since the screen is one unit high; x = halfWidth lands on
    // aspect * height, the width.
    return {(display.x + halfWidth) * h, (display.y + 0.5f) * h};
}
