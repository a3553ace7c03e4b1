/*
 * Samples the frame rate in onGUI, folds it into avgFPS and lets timers turn that average into an
 * analytics event and a graphics mode. avgFPS is static, and 0 means no sample yet; sendAnalytics
 * sets it back to 0, so a report covers only the passes since the last one.
 */
#include "services/PerformanceUtilScript.h"

#include <cstdio>

#include "platform/Time.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/Gui.h"
#include "platform/render/Screen.h"
#include "services/NativeController.h"

PerformanceUtilScript::PerformanceUtilScript() {
    exposeMethod("sendAnalytics", &PerformanceUtilScript::sendAnalytics);
}

void PerformanceUtilScript::start() {
    invoke("sendAnalytics", 5.0f);
    invokeRepeating("sendAnalytics", 15.0f, 10.0f);
    QualityManager::setQualitySettings();
}

const char* PerformanceUtilScript::bucketFor(float fps) {
    if (fps < 25.0f) return "FPS 0-25";
    if (fps < 30.0f) return "FPS 25-30";
    if (fps < 35.0f) return "FPS 30-35";
    if (fps < 40.0f) return "FPS 35-40";
    return "FPS 40+";
}

// A bound belongs to the higher mode: 25 is already NORMAL and 40 is BEST. NORMAL spans two of
// bucketFor's ranges, so an average of 32 is reported as "FPS 30-35" and runs as NORMAL.
QualityManager::QualityMode PerformanceUtilScript::modeFor(float fps) {
    if (fps < 25.0f) return QualityManager::QualityMode::LOW;
    if (fps < 35.0f) return QualityManager::QualityMode::NORMAL;
    if (fps < 40.0f) return QualityManager::QualityMode::HIGH;
    return QualityManager::QualityMode::BEST;
}

// The first sample is taken whole: 60, then 30, then 30 gives averages of 60, 45 and 37.5.
void PerformanceUtilScript::addSample(float fps) {
    // Each new sample weighs one half.
    avgFPS = avgFPS == 0.0f ? fps : (avgFPS + fps) * 0.5f;
}

void PerformanceUtilScript::onGUI() {
    if (!measuring || Time::timeScale() != 1.0f || Time::deltaTime() <= 0.0f) return;
    const float fps = 1.0f / Time::deltaTime();
    if (showGUI || DevOverlay::visible()) {
        // Only the text waits half a second between changes; the box is drawn on every measured
        // pass, as immediate-mode drawing keeps nothing.
        if (Time::time() > FPSupdateTime) {
            // "#.00": two decimals, no leading zero below 1.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", double(fps));
            std::string text = buf;
            if (text.rfind("0.", 0) == 0) text.erase(0, 1);
            FPSstring = "FPS: " + text;
            FPSupdateTime = Time::time() + 0.5f;
        }
        const glm::vec2 screen(Screen::width(), Screen::height());
        Gui::box(Rect{screen.x * 0.5f - 40.0f, screen.y - 20.0f, 180.0f, 20.0f}, FPSstring);
    }
    addSample(fps);
}

void PerformanceUtilScript::sendAnalytics() {
    if (avgFPS == 0.0f) return;
    NativeController::trackEvent(bucketFor(avgFPS));
    // A mode the player fixed on the settings page stays.
    if (QualityManager::automatic()) QualityManager::setQualitySettings(modeFor(avgFPS));
    avgFPS = 0.0f;
}

void PerformanceUtilScript::resetForTests() {
    avgFPS = 0.0f;
    measuring = true;
}
