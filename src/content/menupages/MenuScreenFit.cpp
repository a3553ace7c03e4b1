/*
 * Turns the window's shape into a view height, which the camera and the screen anchors must share
 * to stay aligned.
 */
#include "content/menupages/MenuScreenFit.h"

#include <algorithm>

#include "content/pages/ScreenAnchor.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

float MenuScreenFit::viewHeightFor(float aspect) {
    // A 16:9 screen gives 0.75, raised to 1; an upright 1:2 screen gives 1.34 / 0.5 = 2.68. The
    // inner limit avoids division by zero.
    return std::max(1.0f, kDesignWidth / std::max(0.01f, aspect));
}

void MenuScreenFit::awake() {
    camera_ = gameObject()->getComponent<Camera>();
    fit();
}

void MenuScreenFit::update() {
    if (Screen::width() != width_ || Screen::height() != height_) fit();
}

void MenuScreenFit::onDestroy() {
    ScreenAnchor::setViewHeight(1.0f);
}

void MenuScreenFit::fit() {
    width_ = Screen::width();
    height_ = Screen::height();
    const float view = viewHeightFor(float(width_) / float(std::max(1, height_)));
    ScreenAnchor::setViewHeight(view);
    // The orthographic size is half the visible height.
    if (camera_) camera_->orthographicSize = 0.5f * view;
}
