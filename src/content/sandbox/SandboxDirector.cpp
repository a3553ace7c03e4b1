/*
 * Holds the sandbox's hour of day and keeps light, sky, subtitle and overlay in step with it. The
 * start, the number keys and the running day all go through setHour, which hands the hour to
 * DaySky. The splash rhythm runs on its own clock, apart from the hour. Scene pointers are checked
 * for null before use, so a scene may leave parts out.
 */
#include "content/sandbox/SandboxDirector.h"

#include <algorithm>
#include <cmath>

#include "content/sandbox/DaySky.h"
#include "content/toolkit/Icons.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/Gui.h"
#include "platform/render/Light.h"
#include "platform/render/Screen.h"
#include "platform/render/TextMesh.h"

namespace {
struct HourKey {
    KeyCode key;
    float hour;
};
constexpr HourKey kHourKeys[] = {{KeyCode::Alpha1, 6.6f},
                                 {KeyCode::Alpha2, 9.5f},
                                 {KeyCode::Alpha3, 13.0f},
                                 {KeyCode::Alpha4, 18.6f},
                                 {KeyCode::Alpha5, 23.0f}};
}  // namespace

void SandboxDirector::start() {
    sunIcon_ = Icons::sun(96);
    moonIcon_ = Icons::moon(96);
    setHour(hour);
    layout();
    // The first wave breaks a second into the scene, and the signal smoke has been rising a while.
    splashClock_ = kSplashEvery - 1.2f;
    // Ten seconds in quarter-second steps outlast the scene's longest puff life of 9 seconds, so
    // the column is already full.
    if (smoke)
        for (int i = 0; i < 40; ++i) smoke->simulate(0.25f);
}

void SandboxDirector::setHour(float h) {
    // Wraps either way into 0 up to 24: 24.5 becomes 0.5 and -1 becomes 23.
    hour = std::fmod(std::fmod(h, 24.0f) + 24.0f, 24.0f);
    DaySky::at(hour, kSunHeading).apply(sun, mainCamera);
    // A running day calls this every frame, so the text is rebuilt only when the whole minute
    // changes; shownHour_ starts at -1, so the first call writes it.
    if (subtitle && std::floor(hour * 60.0f) != std::floor(shownHour_ * 60.0f))
        subtitle->text = "Sandbox  \xC2\xB7  " + DaySky::clockText(hour);
    shownHour_ = hour;
}

void SandboxDirector::update() {
    for (const HourKey& k : kHourKeys)
        if (Input::getKeyDown(k.key)) {
            dayRunning = false;
            setHour(k.hour);
        }
    if (Input::getKeyDown(KeyCode::T)) dayRunning = !dayRunning;
    if (dayRunning) setHour(hour + kHoursPerSecond * Time::deltaTime());

    splashClock_ += Time::deltaTime();
    if (splash && splashClock_ >= kSplashEvery) {
        // Subtracting the period keeps the overshoot, so late frames don't push later waves back.
        splashClock_ -= kSplashEvery;
        splash->play();
    }
    layout();
}

void SandboxDirector::layout() {
    if (!uiCamera) return;
    // The UI camera sees orthographicSize above and below its axis and that times the aspect across.
    const float halfH = uiCamera->orthographicSize;
    const float halfW = halfH * uiCamera->aspect();
    const float margin = 0.35f;
    if (title) title->transform()->setLocalPosition({-halfW + margin + 0.25f, halfH - margin - 0.12f, 0.0f});
    if (subtitle)
        subtitle->transform()->setLocalPosition({-halfW + margin + 0.3f, halfH - margin - 1.05f, 0.0f});
    if (titlePanel && title && subtitle) {
        // The subtitle starts 0.05 further right than the title, hence its extra width.
        const float width = std::max(title->size().x, subtitle->size().x + 0.05f) + 0.6f;
        // The centre lies 1.13 below the top and half the height is 0.78, which leaves the 0.35
        // margin. At z 0.5 the panel is behind the text.
        titlePanel->setLocalPosition({-halfW + margin + width * 0.5f, halfH - margin - 0.78f, 0.5f});
        titlePanel->setLocalScale({width, 1.56f, 1.0f});
    }
    if (hint) hint->transform()->setLocalPosition({0.0f, -halfH + margin + 0.1f, 0.0f});
    if (hintPanel && hint) {
        const glm::vec2 size = hint->size();
        // The hint is anchored at its bottom edge, so the panel's centre sits half the text's
        // height above it.
        hintPanel->setLocalPosition({0.0f, -halfH + margin + 0.1f + size.y * 0.5f, 0.5f});
        hintPanel->setLocalScale({size.x + 0.6f, size.y + 0.3f, 1.0f});
    }
}

void SandboxDirector::onGUI() {
    // The sun by day, the moon by night, in the top-right corner; it turns slowly with the hour.
    const bool day = hour >= 6.0f && hour < 19.5f;
    const float size = std::round(float(Screen::height()) * 0.1f);
    const Rect r{float(Screen::width()) - size - 24.0f, 20.0f, size, size};
    Gui::drawTexture(r, day ? sunIcon_ : moonIcon_, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f),
                     day ? hour * 15.0f : 0.0f);
}
